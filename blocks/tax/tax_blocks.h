#pragma once

// Registers the classes of the tax appendices ("060", ...) with the block
// registry. The program calls it once at start-up.
void RegisterTaxBlockClasses();
