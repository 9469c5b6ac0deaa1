#pragma once

#include <memory>
#include <string>

#include "exchange/qmzexchange2.h"

// The component's dialogs as the engine asks for them: over the host's
// table of functions, or nothing at all. Without a function nothing is
// shown and every question is refused.
class CExchangeUi
{
public:
    CExchangeUi() = default;
    explicit CExchangeUi(const QMZExchange2_Dialogs* dialogs);

    void SetCaption(const std::string& caption) { m_caption = caption; }
    const std::string& Caption() const { return m_caption; }

    void Message(const std::string& text, int icon = QMZ_ICON_NONE) const;
    // The chosen button counted from 1; 0 when none could be chosen.
    int Ask(const std::string& text, const std::string& buttons, int icon, int defaultButton) const;
    // False when cancelled or no choice could be shown.
    bool ChooseFile(bool open, const std::string& title, const std::string& filter, const std::string& extension,
                    const std::string& folder, const std::string& name, std::string& path) const;

    // One progress dialog for the lifetime of the object.
    class CProgress
    {
    public:
        CProgress(const CExchangeUi& ui, const char* cancelQuestion);
        ~CProgress();
        CProgress(const CProgress&) = delete;
        CProgress& operator=(const CProgress&) = delete;
        // False once the user has cancelled.
        bool Status(const std::string* text);

    private:
        const CExchangeUi& m_ui;
        void* m_handle = nullptr;
        bool m_cancelled = false;
    };

private:
    QMZExchange2_Dialogs m_table{};
    std::string m_caption;
};
