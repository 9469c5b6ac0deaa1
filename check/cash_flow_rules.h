#pragma once

#include <string>

class CCheckList;
class IReportCollector;

// The other-provisions note of a K3 report: each row names its type from
// the fixed choice, or "Andra övriga avsättningar" with a type of its own.
bool CheckOtherProvisionsNote(const IReportCollector& collector, CCheckList& list, bool digitalFiling,
                              bool newestK3Template);
bool CheckOtherProvisionRow(const IReportCollector& collector, CCheckList& list, bool digitalFiling,
                            const std::string& setId, const std::string& typeKey, const std::string& otherTypeKey);

// Cash-flow rows whose value must not be positive, or not negative.
bool IsCashFlowValuePositive(const std::string& element, int year, const IReportCollector& collector);
bool IsCashFlowValueNegative(const std::string& documentId, const std::string& element, int year,
                             const IReportCollector& collector);
void CheckCashFlowRowNegative(const IReportCollector& collector, CCheckList& list, const std::string& element,
                              const std::string& label);
void CheckCashFlowRowPositive(const IReportCollector& collector, CCheckList& list, const std::string& element,
                              const std::string& label);
// The fixed rows of the regime (2 K2, 3 K3; any other regime checks none).
void CheckCashFlowNegativeRows(const IReportCollector& collector, CCheckList& list, int regime);
void CheckCashFlowPositiveRows(const IReportCollector& collector, CCheckList& list, int regime);
int CheckCashFlowRows(const IReportCollector& collector, CCheckList& list, int regime);
// The provision rows of the four breakdown tables of other provisions (K3 only).
int CheckProvisionSpecification(const IReportCollector& collector, CCheckList& list, int regime);
void CheckProvisionRowPositive(const IReportCollector& collector, CCheckList& list, const std::string& element,
                               const std::string& label);
