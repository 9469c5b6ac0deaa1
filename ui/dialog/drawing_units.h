#pragma once

// Conversions between the units of layouts and printing: twips (1/1440
// inch), points (1/72 inch), pixels at a resolution, hundredths of an inch
// and tenths of a millimetre. Every conversion rounds to the nearest
// integer, halves away from zero; a resolution of 0 gives 0.

// a * b / c rounded half away from zero (c > 0).
int MulDivRound(int a, int b, int c);

int TwipsToPixels(int twips, int dpi);
int PixelsToTwips(int pixels, int dpi);
int TwipsToPoints(int twips);
int PointsToTwips(int points);
int TwipsToHundredthsInch(int twips);
int HundredthsInchToTwips(int value);
int TwipsToTenthsMm(int twips);
int TenthsMmToTwips(int value);
int PixelsToPoints(int pixels, int dpi);
int PixelsToHundredthsInch(int pixels, int dpi);
int PixelsToTenthsMm(int pixels, int dpi);
int PointsToPixels(int points, int dpi);
int HundredthsInchToPixels(int value, int dpi);
int TenthsMmToPixels(int value, int dpi);
int PointsToHundredthsInch(int points);
int PointsToTenthsMm(int points);
int HundredthsInchToPoints(int value);
int TenthsMmToPoints(int value);
int HundredthsInchToTenthsMm(int value);
int TenthsMmToHundredthsInch(int value);

// A 96-dpi design size at the screen's resolution (CAppSupport's logical dpi).
int ScaleDpiX(int n);
int ScaleDpiY(int n);
