// Feeds arbitrary bytes to the EMF-to-PDF converter as one page and to the
// metafile pictures: no crash, a failure is one of the converter's error
// numbers and leaves it closed with no file behind, and a page that
// converts makes a PDF file. The target removes the file it makes.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "print/emf_pdf_converter.h"
#include "print/emf_picture.h"

// Fontconfig keeps what it reads of every family name it is asked for, and
// cairo the fonts it has scaled, in caches of their own that the leak
// checker cannot see into; a metafile's random face names and sizes would
// report them as leaks of each input. The font map's loader thread, started
// during an input, leaves the sanitizer's own record of its stack.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:cairo_scaled_font_create\nleak:pthread_getattr_np\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string pdf = fuzz::InputPath("emf.pdf");
    bool converted = false;
    {
        CEmfPdfConverter converter;
        try
        {
            fuzz::Check(converter.Open(pdf, -1, -1), "the converter opens");
            float width = 0, height = 0;
            CEmfPdfConverter::PageSizeOf(bytes, width, height);
            // A page of a sane size: the header's frame is the input's.
            if (!(width > 0 && width < 14400) || !(height > 0 && height < 14400))
                width = height = -1;
            converter.AddPage(bytes, width, height);
            converted = converter.Close();
        }
        catch (const CEmfPdfError& error)
        {
            const int n = error.number;
            fuzz::Check(n == 1 || n == 2 || n == 3 || n == 6 || n == 7 || n == 9 || n == 10 || n == 12,
                        "a known error number");
            fuzz::Check(!converter.IsOpen(), "closed after a failure");
        }
    }
    std::error_code error;
    fuzz::Check(std::filesystem::exists(pdf, error) == converted, "a file only for a converted page");
    std::filesystem::remove(pdf, error);

    double w = 0, h = 0;
    if (emf_picture::FrameSize(bytes, w, h))
        if (cairo_surface_t* image = emf_picture::Render(bytes, 16, 16))
            cairo_surface_destroy(image);
    return 0;
}
