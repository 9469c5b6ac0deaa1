/*
 * Passes the engine's dialog requests on to a copied table of host functions, each call with the
 * table's context. A function that is null turns into a fixed answer: no message, button 0, no
 * file, or a progress that runs on uncancelled. A progress object keeps a reference to the dialogs
 * object, which must outlive it.
 */
#include "exchange/exchange_ui.h"

#include <algorithm>
#include <cstring>
#include <vector>

CExchangeUi::CExchangeUi(const QMZExchange2_Dialogs* dialogs)
{
    if (dialogs == nullptr)
        return;
    // A host built against a shorter table gives only the functions it knows.
    const std::size_t size = std::min<std::size_t>(dialogs->size, sizeof(m_table));
    // What the host's table lacks stays null from the member's initialiser. With 8-byte pointers a
    // size of 56 copies up to progress_end and leaves choose_file null.
    std::memcpy(&m_table, dialogs, size);
    m_table.size = static_cast<uint32_t>(size);
}

void CExchangeUi::Message(const std::string& text, int icon) const
{
    if (m_table.message != nullptr)
        m_table.message(m_table.context, m_caption.c_str(), text.c_str(), icon);
}

int CExchangeUi::Ask(const std::string& text, const std::string& buttons, int icon, int defaultButton) const
{
    if (m_table.question == nullptr)
        return 0;
    return m_table.question(m_table.context, m_caption.c_str(), text.c_str(), buttons.c_str(), icon, defaultButton);
}

bool CExchangeUi::ChooseFile(bool open, const std::string& title, const std::string& filter,
                             const std::string& extension, const std::string& folder, const std::string& name,
                             std::string& path) const
{
    if (m_table.choose_file == nullptr)
        return false;
    std::vector<char> buffer(8192, '\0');
    if (m_table.choose_file(m_table.context, m_caption.c_str(), open ? 1 : 0, title.c_str(), filter.c_str(),
                            extension.c_str(), folder.c_str(), name.c_str(), buffer.data(), buffer.size()) == 0)
        return false;
    // Ends the text inside the buffer even if the host filled all 8192 bytes.
    buffer.back() = '\0';
    path = buffer.data();
    // A host that answers yes but gives an empty path counts as no choice.
    return !path.empty();
}

CExchangeUi::CProgress::CProgress(const CExchangeUi& ui, const char* cancelQuestion) : m_ui(ui)
{
    if (ui.m_table.progress_start != nullptr)
        m_handle = ui.m_table.progress_start(ui.m_table.context, ui.m_caption.c_str(), cancelQuestion);
}

CExchangeUi::CProgress::~CProgress()
{
    if (m_handle != nullptr && m_ui.m_table.progress_end != nullptr)
        m_ui.m_table.progress_end(m_ui.m_table.context, m_handle);
}

bool CExchangeUi::CProgress::Status(const std::string* text)
{
    // Cancelling is final: the host is not asked again, so a later call cannot undo it.
    if (m_cancelled)
        return false;
    if (m_handle == nullptr || m_ui.m_table.progress_status == nullptr)
        return true;
    m_cancelled = m_ui.m_table.progress_status(m_ui.m_table.context, m_handle, text ? text->c_str() : nullptr) == 0;
    return !m_cancelled;
}
