#pragma once

// Placement of a picture in a rectangle: scaled down (never up) keeping its
// proportions, then aligned. Alignment flags: bits 0-1 horizontal (0 left,
// 1 centre, 2 right), bits 2-3 vertical (0 top, 4 centre, 8 bottom).
struct CPictureRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

CPictureRect PlacePicture(int pictureWidth, int pictureHeight, const CPictureRect& area, unsigned alignment);

// HIMETRIC (0.01 mm) to device units at the given resolution (per inch).
int HimetricToDevice(int himetric, int perInch);
