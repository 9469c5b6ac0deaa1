/*
 * Turns action posts into grid cells, picker rows and printout rows, and typed text back into
 * posts. An edit takes one path for both kinds of list: the row and text are checked, a new post
 * is appended if the empty last row was used, the value is applied, and the change hook runs once.
 * Because the checks come first, a refused entry adds no row. The appendix functions count rows
 * only among the posts with the given block id.
 */
#include "transactions/actions/action_grid.h"

#include <algorithm>

#include "transactions/date_field.h"
#include "util/value/char_case.h"

namespace
{
std::string Lower(const std::string& text)
{
    return LowerText(text);
}

bool IsOne(const std::string& text)
{
    return text == "1";
}
} // namespace

std::string ActionCellText(const CAtgardListBase& store, int row, int column)
{
    const CAtgardPost* post = store.GetPost(row);
    if (!post)
        return std::string();
    switch (column)
    {
    case kColText:
        return post->text;
    case kColReady:
        // Only the value 1 counts as done; anything else shows as not done.
        return post->ready == 1 ? "1" : "0";
    case kColDate:
        return post->date.HasValue() ? DateFieldText(post->date) : std::string();
    case kColSign:
        return post->signature;
    case kColComment:
        return post->comment;
    case kColReference:
        return post->reference;
    case kColPreviousComment:
        return post->previousComment;
    case kColPreviousReference:
        return post->previousReference;
    default:
        return std::string();
    }
}

bool IsActionCellReadOnly(int column)
{
    return column == kColPreviousComment || column == kColPreviousReference;
}

namespace
{
// The typed text into one column of a post (the date already checked).
void ApplyActionCell(CAtgardPost& post, int column, const std::string& text, const CPDateEx& typedDate,
                     const CActionEditor& editor)
{
    // Any accepted edit makes the action this year's own, ending the mark that StartNewYear sets.
    post.carriedOver = 0;
    switch (column)
    {
    case kColText:
        post.text = text.substr(0, 1000);
        break;
    case kColReady:
        if (IsOne(text))
        {
            post.ready = 1;
            // Only empty fields are filled, so a date or signature entered earlier survives the
            // tick. Clearing the tick resets the ready mark alone and leaves both in place.
            if (!post.date.HasValue())
                post.date = editor.today;
            if (post.signature.empty())
                post.signature = editor.signature;
        }
        else
            post.ready = 0;
        break;
    case kColDate:
        post.date = typedDate;
        break;
    case kColSign:
        post.signature = text;
        break;
    case kColComment:
        post.comment = text;
        break;
    case kColReference:
        post.reference = text;
        break;
    default:
        break;
    }
}

// False for a column that takes no text and for a date that is no date.
bool CheckActionCell(int column, const std::string& text, CPDateEx& typedDate)
{
    if (column < 0 || column >= kActionColumnCount || IsActionCellReadOnly(column))
        return false;
    if (column == kColDate)
    {
        // A throwaway post parses the date, so the grid accepts exactly what SetDateFromText
        // accepts and the real post stays untouched on failure.
        CAtgardPost probe;
        if (!probe.SetDateFromText(text))
            return false;
        typedDate = probe.date;
    }
    return true;
}

std::unique_ptr<CAtgardPost> NewUserAction(const CAtgardListBase& store, int code)
{
    auto post = std::make_unique<CAtgardPost>();
    // The store gives numbers above 10000, which keeps user actions apart from template actions
    // when RefreshTexts runs.
    post->number = store.GetNextNumber();
    post->sortOrder = store.GetNextSortOrder();
    post->code = code;
    return post;
}
} // namespace

bool StoreActionCell(CAtgardListBase& store, int row, int column, const std::string& text,
                     const CActionEditor& editor)
{
    CPDateEx typedDate;
    // A row equal to the count is allowed, since it is the empty last row. With 3 posts, rows 0 to
    // 3 are accepted and 4 is refused.
    if (row < 0 || row > store.GetCount() || !CheckActionCell(column, text, typedDate))
        return false;
    if (row == store.GetCount())
        store.Posts().push_back(NewUserAction(store, editor.blockId));
    // The pointer cannot be null here: the row either existed or was appended just above as the
    // last post.
    ApplyActionCell(*store.GetPost(row), column, text, typedDate, editor);
    // Appending through Posts() runs no hook, so the change is announced once, when the post is
    // complete.
    store.NotifyChanged();
    return true;
}

std::string AppendixActionCellText(const CBilageAtgardHanterare& store, int blockId, int row, int column)
{
    const CAtgardPost* post = store.GetPostForAppendix(blockId, row);
    if (!post)
        return std::string();
    // The same texts as the other lists, through a one-post view.
    CStandardAtgardHanterare one(CStandardAtgardHanterare::kPrintCopy);
    // ActionCellText counts rows over a whole list, so the appendix post is copied into a list of
    // its own and read as row 0.
    one.Posts().push_back(std::make_unique<CAtgardPost>(*post));
    return ActionCellText(one, 0, column);
}

bool StoreAppendixActionCell(CBilageAtgardHanterare& store, int blockId, int row, int column,
                             const std::string& text, const CActionEditor& editor)
{
    CPDateEx typedDate;
    const int count = store.CountPostsForAppendix(blockId);
    if (row < 0 || row > count || !CheckActionCell(column, text, typedDate))
        return false;
    if (row == count)
        store.Posts().push_back(NewUserAction(store, blockId));
    // A new post is last in the store and carries this block id, so it is the one found at index
    // count.
    ApplyActionCell(*store.GetPostForAppendix(blockId, row), column, text, typedDate, editor);
    store.NotifyChanged();
    return true;
}

std::unique_ptr<CStandardAtgardHanterare> AppendixPrintCopy(const CBilageAtgardHanterare& store, int blockId)
{
    auto copy = std::make_unique<CStandardAtgardHanterare>(CStandardAtgardHanterare::kPrintCopy);
    for (const auto& post : store.Posts())
    {
        // The posts are copied, so the printout list stays valid and unchanged when the store is
        // edited later.
        if (post->code == blockId)
            copy->Posts().push_back(std::make_unique<CAtgardPost>(*post));
    }
    return copy;
}

std::vector<int> FilterStandardTemplates(CStandardAtgardHanterare& store, const std::string& search, bool rex)
{
    std::vector<int> rows;
    const std::string wanted = Lower(search);
    for (int i = 0; i < store.GetTemplateCount(); ++i)
    {
        const CAllaStandardAtgardPost& entry = *store.GetTemplate(i);
        if (entry.rex != rex)
            continue;
        // An empty search text keeps every entry whose Rex flag matches.
        if (!wanted.empty() && Lower(entry.text).find(wanted) == std::string::npos)
            continue;
        // The index counts all templates, not just the matches, so it can be passed straight to
        // GetTemplate.
        rows.push_back(i);
    }
    return rows;
}

void SetTemplateChoice(CAllaStandardAtgardPost& entry, const std::string& text)
{
    // Choice 2 marks an entry already in the list. Keeping it stops AddChosenTemplates, which
    // takes only choice 1, from adding the action again.
    if (entry.choice == 2)
        return;
    entry.choice = IsOne(text) ? 1 : 0;
}

std::vector<CActionPrintRow> ActionPrintRows(const CAtgardListBase& store, int filter)
{
    std::vector<CActionPrintRow> rows;
    for (const auto& post : store.Posts())
    {
        const bool done = post->ready == 1;
        // Filter 1 drops done actions and 2 drops the others; any other value keeps them all.
        if ((filter == 1 && done) || (filter == 2 && !done))
            continue;
        CActionPrintRow row;
        row.text = post->text;
        if (done)
            row.status = "Klar " + post->signature + " " + (post->date.HasValue() ? DateFieldText(post->date) : "");
        row.comment = post->comment;
        row.reference = post->reference;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ActionPrintTitle(int kind, const std::string& rekoRexSetting)
{
    if (kind == 2)
        return "Åtgärder balans- och resultatkonton";
    // Anything but "rex", in any case, gives Reko: kind 1 with "REX" yields "Rex, Åtgärder
    // årsredovisning".
    const std::string standard = Lower(rekoRexSetting) == "rex" ? "Rex" : "Reko";
    return standard + ", " + (kind == 1 ? "Åtgärder årsredovisning" : "Generella åtgärder");
}
