/*
 * Checks that ClosingPictureFile drops the folders in a picture name, written with slashes or
 * backslashes, and puts the last part in the closing's folder.
 */
#include "report/print/picture_file.h"

#include <gtest/gtest.h>

namespace
{
TEST(ClosingPictureFile, OnlyTheBareNameInTheClosingFolder)
{
    // ".." and an empty name give an empty path, while "bilder/" still yields its last part.
    const std::pair<const char*, const char*> cases[] = {
        {"logo.png", "/data/Bokslut 2025/logo.png"},
        {"../../etc/passwd", "/data/Bokslut 2025/passwd"},
        {"/etc/passwd", "/data/Bokslut 2025/passwd"},
        {"C:\\Bilder\\logo.bmp", "/data/Bokslut 2025/logo.bmp"},
        {"..", ""},
        {"bilder/", "/data/Bokslut 2025/bilder"},
        {"", ""},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(ClosingPictureFile("/data/Bokslut 2025", name), file) << name;
}
} // namespace
