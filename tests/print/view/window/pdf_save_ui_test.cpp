/*
 * Checks when a mailed PDF counts as handed over and whether installing the print windows makes
 * their printer system the current one. Both tests change program-wide settings and set them again
 * at the end.
 */
#include "print/view/gtk_printer.h"
#include "print/view/pdf_save_ui.h"
#include "util/file/mail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
TEST(PdfSaveWindowUi, MailHandsTheFileOverOnlyWhenTheMailProgramTookIt)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pdf_save_ui_" + std::to_string(getpid()) + ".pdf");
    std::ofstream(file) << "%PDF-1.4";
    CPdfSaveWindowUi ui;
    // Starts as true, so the false below must come from the call.
    bool handedOver = true;
    SetMailProgram("/nonexistent/mail-program");
    EXPECT_EQ(ui.SendMailWithAttachment(file.string(), handedOver), 2);
    EXPECT_FALSE(handedOver) << "nobody reads the file: it may go";
    // The standard command `true` succeeds without doing anything, so no mail is made.
    SetMailProgram("true");
    EXPECT_EQ(ui.SendMailWithAttachment(file.string(), handedOver), 0);
    EXPECT_TRUE(handedOver);
    SetMailProgram("xdg-email");
    std::filesystem::remove(file);
}

TEST(PdfSaveWindowUi, InstallingPutsTheSystemPrintersInPlace)
{
    CGtkPrinterSystem& printers = InstallPrintWindows(nullptr);
    EXPECT_EQ(&GetPrinterSystem(), &printers);
    CPrinterNames names;
    CPrinterMode mode;
    EXPECT_TRUE(GetPrinterSystem().GetCurrentPrinter(names, mode));
    EXPECT_GT(mode.paperLength, 0);
    // Takes out both things the install call registered.
    SetPrinterSystem(nullptr);
    CPrintHandler::SetPdfSaveUi(nullptr);
}
}
