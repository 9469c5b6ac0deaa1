#pragma once

// The arithmetic of the block view, free of windows: zoom, the mapping
// between the view's client area and the layout, the fonts of cell buttons
// and the thumb positions of the scroll bars.

// How the view's zoom follows its window: fixed, page width, whole A4 page.
enum EBlkZoomMode : int
{
    kBlkZoomFixed = 0,
    kBlkZoomPageWidth = 1,
    kBlkZoomWholePage = 2,
};

// The zoom percentage a mode gives for the client size; `current` for the
// fixed mode (and when the page or the client has no size).
int BlkZoomForMode(int mode, int current, int clientWidth, int clientHeight, int pageWidth, int pixelsPerInch);

// Layout = (client + scroll position) x 100 / zoom; client = layout x zoom
// / 100 - scroll position.
int BlkClientToLayout(int client, int scroll, int zoom);
int BlkLayoutToClient(int layout, int scroll, int zoom);

// The font of a button cell: narrow screens (below 800 pixels) use font 6
// for fonts 13 and 19; otherwise zooms below and above 100 % move some
// fonts to smaller or larger ones.
int BlkButtonFont(int font, int zoom, int screenWidth);

// A 16-bit thumb position that wrapped below zero, back in its positive
// range (one wrap is 65536).
int BlkUnwrapThumbPosition(int position);

// The size of a check box of a cell in screen pixels: 3.8 mm x 3.9 mm.
int BlkCheckBoxWidth(int pixelsPerInch);
int BlkCheckBoxHeight(int pixelsPerInch);
