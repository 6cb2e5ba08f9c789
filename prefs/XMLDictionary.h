#pragma once
#include <QByteArray>
#include <memory>
#include <pugixml.hpp>

#include "framework/Dictionary.h"
#include "framework/FolderItem.h"

// Property-list XML for a dictionary of variants: the writer (SaveXML and the two exports) and
// the reader (the three forms of LoadXML), with the container helpers both sides share.
//
// Property-list mode (plist flag true) writes the standard <plist version="1.0"> document that
// other plist tools read. The second mode writes an <xmldict version="1.1"> root that also
// carries Nil, colours and file references.
namespace XMLDictionary {

using framework::DictionaryPtr;
using framework::FolderItem;
using framework::Variant;

// Containers deeper than this are refused on both sides, so a hostile file cannot exhaust the
// stack and a written file can always be read back.
inline constexpr int kMaxNesting = 256;

// Files larger than this are not read.
inline constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Writes the document to file through a temporary file that replaces the old one only when it
// is complete; where the folder lets no temporary file be made, the file is written in place.
// Temporary files an earlier, killed save left beside the file are removed. False when the
// text is empty, the name is taken by something other than a file (a folder, a pipe, a device,
// also behind a link), or any step of the write fails; the old file is then as it was (after
// an in-place write that failed, it may be cut short). A null dictionary raises
// NilObjectException; nesting deeper than kMaxNesting raises RuntimeException.
bool SaveXML(const DictionaryPtr& dict, const FolderItem& file, bool plist, bool indent);

// Whether the writer can write value as an entry of a dictionary, in a form the reader and other
// plist tools read back: containers no deeper than kMaxNesting allows, dates in years 1 to 9999.
bool Writable(const Variant& value);

// The serialised document with its document type line, as UTF-8 bytes.
QByteArray ExportXMLString(const DictionaryPtr& dict, bool plist, bool indent);

// The document tree without the document type line. Carriage returns inside text are held as
// the byte 0xFF (which UTF-8 never uses) until ExportXMLString turns them into character
// references, so they survive a parser's line-end normalisation.
std::unique_ptr<pugi::xml_document> ExportXML(const DictionaryPtr& dict, bool plist, bool indent);

// Merge the entries read into dict; keys the input lacks keep their values. False when nothing
// was read: the file is not a regular file (links are followed), is larger than kMaxFileSize or
// cannot be opened; the text is not well-formed XML (this includes invalid UTF-8, characters and
// character references to characters XML forbids, and entities other than the five predefined
// ones, which are never expanded); the root or its version is not accepted; or the nesting is
// deeper than kMaxNesting (entries stored before that stay).
bool LoadXML(const DictionaryPtr& dict, const FolderItem& file);
bool LoadXML(const DictionaryPtr& dict, const QByteArray& text);
bool LoadXML(const DictionaryPtr& dict, pugi::xml_document& doc);

// Generic container access: a container is a Dictionary or an array of variants.
int StorageCount(const Variant& container);
Variant StorageKey(const Variant& container, int index);
Variant StorageValue(const Variant& container, int index);
Variant StorageByKey(const Variant& container, const Variant& key);
void StoreValue(const Variant& key, const Variant& value, const Variant& container);

}  // namespace XMLDictionary
