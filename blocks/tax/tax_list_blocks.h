#pragma once

// Registers the classes of the tax family's list and form appendices
// ("112", "113", ...) with the block registry; the tax family's
// registration calls it.
void RegisterTaxListBlockClasses();
