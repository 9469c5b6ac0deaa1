#pragma once

class CPrintRunRegistry;

// Registers the statements of the print run that print from the closing's
// templates: the balance and income reports (with or without accounts, in
// Swedish and in English) and the two template lists with their row
// intervals. Nothing to print while a template is empty.
void RegisterTemplatePrinting(CPrintRunRegistry& registry);
