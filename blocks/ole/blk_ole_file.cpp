/*
 * Reads and writes the file of embedded objects and keeps the objects in memory between the two.
 * ReadOleItems and WriteOleItems convert between bytes and items and must agree field by field.
 * COleHandler holds the items with their open and modified state; Load fills it through the
 * reader, and Save passes the written image to WriteDurably under a temporary name and then
 * renames it. Loading, saving, finding and deleting items need an open document.
 */
#include "blocks/ole/blk_ole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "blocks/ole/ole_texts.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
namespace fs = std::filesystem;

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kFirstClassReference = 0x8001;
constexpr std::uint32_t kItemFormat = 256;
constexpr int kMaxSaveTries = 3;

// Reads little-endian values from front to back. A read that would pass the end returns false and
// leaves the position alone, so Offset then tells where the missing value should have begun. The
// bytes are held by reference and must outlive the reader.
class CReader
{
public:
    explicit CReader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    bool U16(std::uint16_t& v)
    {
        if (m_at + 2 > m_bytes.size())
            return false;
        v = static_cast<std::uint16_t>(m_bytes[m_at] | m_bytes[m_at + 1] << 8);
        m_at += 2;
        return true;
    }
    bool U32(std::uint32_t& v)
    {
        if (m_at + 4 > m_bytes.size())
            return false;
        // Each byte is widened before the shift; shifting a promoted int by 24 could reach its
        // sign bit.
        v = static_cast<std::uint32_t>(m_bytes[m_at]) | static_cast<std::uint32_t>(m_bytes[m_at + 1]) << 8
            | static_cast<std::uint32_t>(m_bytes[m_at + 2]) << 16 | static_cast<std::uint32_t>(m_bytes[m_at + 3]) << 24;
        m_at += 4;
        return true;
    }
    bool Bytes(std::size_t n, std::vector<std::uint8_t>& out)
    {
        // Compares with what is left instead of adding n to the position, so a huge length cannot
        // wrap around. The position never passes the size, so the subtraction cannot either.
        if (n > m_bytes.size() - m_at)
            return false;
        out.assign(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                   m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + n));
        m_at += n;
        return true;
    }
    std::size_t Offset() const { return m_at; }

private:
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_at = 0;
};

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// Returns false in every case, so that callers can report and leave in one statement; error may be
// null.
bool Fail(std::string* error, const std::string& text, std::size_t offset)
{
    if (error)
        *error = text + " (offset " + std::to_string(offset) + ")";
    return false;
}

std::string WithPaths(int id, const std::string& first, const std::string& second = std::string())
{
    std::string text = LoadResString(id);
    std::size_t from = 0;
    for (const std::string* path : {&first, &second})
    {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos)
            break;
        text.replace(at, 2, *path);
        // Going on behind the inserted path keeps a "%s" inside that path from being taken for the
        // next placeholder.
        from = at + path->size();
    }
    return text;
}

// Writes the whole image and makes it durable; false on any short write.
bool WriteDurably(const std::string& path, const std::vector<std::uint8_t>& bytes, bool& created)
{
    // Tells the caller whether the file could be opened at all, which decides in Save between
    // giving up and trying again.
    created = false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    created = true;
    std::size_t done = 0;
    while (done < bytes.size())
    {
        // A write may take only part of the data, so the loop goes on from what is done; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is released even when the sync
    // failed.
    return ::close(fd) == 0 && synced;
}
} // namespace

bool ReadOleItems(const std::vector<std::uint8_t>& bytes, std::vector<COleItemImage>& items, std::string* error)
{
    items.clear();
    CReader in(bytes);
    std::uint32_t count = 0;
    if (!in.U32(count))
        return Fail(error, "no item count", in.Offset());
    // Every item takes at least its class reference and 26 bytes of data.
    if (count > bytes.size() / 28 + 1)
        return Fail(error, "item count " + std::to_string(count) + " larger than the file", 0);
    bool classKnown = false;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint16_t tag = 0;
        if (!in.U16(tag))
            return Fail(error, "item " + std::to_string(i) + ": no class tag", in.Offset());
        if (tag == kNewClassTag)
        {
            std::uint16_t schema = 0;
            std::uint16_t length = 0;
            std::vector<std::uint8_t> name;
            // The class may be introduced only once. The reads run from left to right in file
            // order, and the first failure stops the rest.
            if (classKnown || !in.U16(schema) || !in.U16(length) || !in.Bytes(length, name))
                return Fail(error, "item " + std::to_string(i) + ": bad class", in.Offset());
            if (schema != 0 || std::string(name.begin(), name.end()) != kOleItemClass)
                return Fail(error, "item " + std::to_string(i) + ": not an embedded-object item", in.Offset());
            classKnown = true;
        }
        else if (tag != kFirstClassReference || !classKnown)
            return Fail(error, "item " + std::to_string(i) + ": unknown class tag", in.Offset());
        COleItemImage item;
        std::uint32_t format = 0;
        std::uint32_t size = 0;
        if (!in.U32(format) || format != kItemFormat)
            return Fail(error, "item " + std::to_string(i) + ": format tag is not 256", in.Offset());
        // The size is read just before the storage it measures. Bytes refuses a size larger than
        // the rest of the file before it copies anything.
        if (!in.U32(item.itemNumber) || !in.U32(item.adviseAspect) || !in.U16(item.monikerFlag)
            || !in.U32(item.drawAspect) || !in.U32(size) || !in.Bytes(size, item.storage) || !in.U32(item.appendixId))
            return Fail(error, "item " + std::to_string(i) + ": cut short", in.Offset());
        // Reached only by a complete item, so a damaged one is never left half filled in the list.
        items.push_back(std::move(item));
    }
    return true;
}

std::vector<std::uint8_t> WriteOleItems(const std::vector<COleItemImage>& items)
{
    std::vector<std::uint8_t> out;
    // Has to be the same test as the skip in the loop below, or the count would not match the
    // items that follow.
    const auto written = std::count_if(items.begin(), items.end(), [](const COleItemImage& i) { return !i.storage.empty(); });
    PutU32(out, static_cast<std::uint32_t>(written));
    bool first = true;
    for (const COleItemImage& item : items)
    {
        if (item.storage.empty())
            continue;
        // Tied to the first item written, not the first in the list, as that one may be skipped.
        // The class name has 14 characters, so this item starts with 2 + 2 + 2 + 14 = 20 bytes,
        // later ones with 2.
        if (first)
        {
            PutU16(out, kNewClassTag);
            PutU16(out, 0);
            PutU16(out, static_cast<std::uint16_t>(std::strlen(kOleItemClass)));
            out.insert(out.end(), kOleItemClass, kOleItemClass + std::strlen(kOleItemClass));
            first = false;
        }
        else
            PutU16(out, kFirstClassReference);
        PutU32(out, kItemFormat);
        PutU32(out, item.itemNumber);
        PutU32(out, item.adviseAspect);
        PutU16(out, item.monikerFlag);
        PutU32(out, item.drawAspect);
        PutU32(out, static_cast<std::uint32_t>(item.storage.size()));
        out.insert(out.end(), item.storage.begin(), item.storage.end());
        PutU32(out, item.appendixId);
    }
    return out;
}

void COleHandler::NewDocument()
{
    m_initialised = true;
    m_open = true;
}

// Works on a closed document as well, and drops unsaved changes without asking.
void COleHandler::Renew()
{
    m_items.clear();
    m_modified = false;
    m_open = false;
    NewDocument();
}

bool COleHandler::Close()
{
    if (!m_open)
        return false;
    m_open = false;
    m_items.clear();
    m_modified = false;
    return true;
}

const COleItemImage* COleHandler::FindItem(std::uint32_t appendixId) const
{
    if (!m_open)
        return nullptr;
    for (const COleItemImage& item : m_items)
        if (item.appendixId == appendixId)
            return &item;
    return nullptr;
}

void COleHandler::AddItem(COleItemImage item)
{
    // One above the highest number in use: items 1 and 4 give 5, an empty list gives 1. A number
    // the item already carries is kept.
    std::uint32_t next = 1;
    for (const COleItemImage& other : m_items)
        next = std::max(next, other.itemNumber + 1);
    if (item.itemNumber == 0)
        item.itemNumber = next;
    m_items.push_back(std::move(item));
    m_modified = true;
}

bool COleHandler::DeleteItem(std::uint32_t appendixId)
{
    if (!m_open)
        return false;
    // Removes every item of the appendix. The answer is true even when there was none, but only a
    // real removal marks the document as modified.
    const auto removed = std::erase_if(m_items, [&](const COleItemImage& i) { return i.appendixId == appendixId; });
    m_modified = m_modified || removed > 0;
    return true;
}

bool COleHandler::Load(const std::string& binFolder)
{
    if (!m_open)
        return false;
    std::ifstream in(fs::path(binFolder) / kOleFileName, std::ios::binary);
    if (!in)
        return false;
    // The extra parentheses around the first argument keep the line from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    // Replaces the items held so far, whereas a file that cannot be opened leaves them untouched.
    const bool ok = ReadOleItems(bytes, m_items, nullptr);
    m_modified = false;
    return ok;
}

bool COleHandler::Save(const std::string& binFolder, const OleRetryQuestion& retry)
{
    if (!m_open)
        return false;
    const std::string target = (fs::path(binFolder) / kOleFileName).string();
    const std::string temp = (fs::path(binFolder) / kOleTempFileName).string();
    // Built once before the loop, so each try writes the same bytes.
    const std::vector<std::uint8_t> image = WriteOleItems(m_items);
    for (int attempt = 1;; ++attempt)
    {
        bool created = false;
        if (WriteDurably(temp, image, created))
            break;
        std::error_code ignored;
        // When the temporary file cannot even be opened, the user is not asked to retry.
        if (!created)
        {
            ShowWarningBox(WithPaths(kStrOleCannotCreate, target));
            return false;
        }
        fs::remove(temp, ignored);
        // The question comes after the first and second failure; the third ends with the warning.
        if (attempt >= kMaxSaveTries || !retry)
        {
            ShowWarningBox(WithPaths(kStrOleCannotSave, target));
            return false;
        }
        // Cancel leaves the old file as it was and lets the closing's save go on.
        if (!retry(LoadResString(kStrOleSaveError)))
            return true;
    }
    // The rename replaces the old file in one step: it is never missing.
    std::error_code failed;
    // Both names lie in the same folder, so the rename stays within one file system.
    fs::rename(temp, target, failed);
    if (failed)
    {
        ShowWarningBox(WithPaths(kStrOleCannotRename, temp, target));
        return false;
    }
    // Cleared only after the rename, so a cancelled or failed save still counts as modified.
    m_modified = false;
    return true;
}
