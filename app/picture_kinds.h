#pragma once

// The picture kinds the program reads: the company logo, the pictures of the
// annual report's tables and those of the appendices. Each kind's decoder is
// made known to the toolkit once; a kind already known stays as it is.
void RegisterPictureKinds();
