#pragma once

#include "export/property_tax.h"

class CBlkCollection;
class CTreeNodePtrList;

// The real estate of `blocks`: the first summary appendix ("126") and the
// property lists ("127", "129", "130") in the order of `tree`'s nodes.
CPropertyTaxInput ReadPropertyTax(const CBlkCollection& blocks, CTreeNodePtrList& tree, int year);

// Makes the export read the open closing's appendices through the above.
void InstallPropertyTaxReader();
