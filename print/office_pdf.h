#pragma once

#include <memory>
#include <string>

class CTmpDirectory;

// Converts office documents (word-processor texts, spreadsheets) to PDF with
// the office suite run headless as an outside program: its own private
// profile in which macros are switched off, a private output folder, and a
// time-out after which the program is stopped. The PDF is checked before it
// replaces the target, written under a temporary name first.
class COfficePdfConverter
{
public:
    // `logName` starts every log line ("CPWordApp", "CPExcelApp").
    explicit COfficePdfConverter(std::string logName);
    virtual ~COfficePdfConverter();
    COfficePdfConverter(const COfficePdfConverter&) = delete;
    COfficePdfConverter& operator=(const COfficePdfConverter&) = delete;

    // True when the PDF was written to `target`.
    bool ConvertToPdf(const std::string& source, const std::string& target);

    // The office program; empty looks for "soffice" and "libreoffice" on PATH.
    void SetProgram(const std::string& program) { m_program = program; }
    void SetTimeoutMs(unsigned ms) { m_timeoutMs = ms; }
    // Whether an office program is there at all.
    bool IsAvailable() const { return !FindOfficeProgram().empty(); }
    // The private profile folder (created on first use; empty before).
    std::string GetProfileFolder() const;

private:
    std::string FindOfficeProgram() const;
    bool PrepareProfile();
    void Log(const std::string& text) const;

    std::string m_logName;
    std::string m_program;
    unsigned m_timeoutMs = 180000;
    std::unique_ptr<CTmpDirectory> m_work;
};

// A text document (.doc, .docx, .odt, .rtf) to PDF.
class CPWordApp : public COfficePdfConverter
{
public:
    CPWordApp() : COfficePdfConverter("CPWordApp") {}
};

// A workbook (.xls, .xlsx, .ods) to PDF.
class CPExcelApp : public COfficePdfConverter
{
public:
    CPExcelApp() : COfficePdfConverter("CPExcelApp") {}
};

namespace office_pdf
{
// The profile settings that keep documents' macros from running.
std::string MacroLockedSettings();
}
