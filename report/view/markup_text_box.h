#pragma once

#include <string>

class wxWindow;

// A text box of the annual-report editor that shows and gives back the
// report's markup text; the dialog knows nothing of the control behind it.
class IMarkupTextBox
{
public:
    enum class EStyle
    {
        Bold,
        Italic,
        Underline,
        Superscript,
    };

    virtual ~IMarkupTextBox() = default;
    virtual void SetMarkup(const std::string& markup) = 0;
    virtual std::string GetMarkup() const = 0;
    virtual void SetEditable(bool editable) = 0;
    virtual bool IsTextModified() const = 0;
    virtual void ClearTextModified() = 0;
    // Turns a style on or off for the selection (or for what is typed next).
    virtual void ToggleStyle(EStyle style) = 0;
    virtual wxWindow* GetControl() = 0;
};
