#pragma once

#include <string>

// The two name rules of the digital templates: the short form of an element
// name, and the document id of the note that belongs to a statement row.
namespace xbrl {

// Removes the taxonomy prefixes "se-gen-base:", "se-cd-base:",
// "se-misc-base:", "se-bol-base:", "se-ar-base:" and "se-comp-base:" (exact
// case) wherever they occur, so that names read from an iXBRL file compare
// with the names the report and the templates carry.
void StripTaxonomyPrefix(std::string& name);
std::string WithoutTaxonomyPrefix(std::string name);

// "Not" followed by the row's element name with every "Abstract" (any case)
// removed.
std::string NoteDocumentIdOfRow(const std::string& elementName);

} // namespace xbrl
