#pragma once

// Registers the pension payroll-tax appendices with the block registry.
void RegisterPayrollTaxBlockClasses();
