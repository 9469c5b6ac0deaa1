#pragma once

// Registers the classes of the fixed-asset and real-estate appendices.
void RegisterAssetBlockClasses();
