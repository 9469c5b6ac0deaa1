#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One embedded object of the closing's "BlkOLE.bin": the object's storage
// image (a compound file) and the id of the appendix it belongs to. The
// program keeps the image only; it never runs or opens the object.
struct COleItemImage
{
    std::uint32_t itemNumber = 0;
    std::uint32_t adviseAspect = 1;
    std::uint16_t monikerFlag = 0;
    std::uint32_t drawAspect = 1; // 1 content
    std::vector<std::uint8_t> storage;
    std::uint32_t appendixId = 0;
};

inline constexpr char kOleFileName[] = "BlkOLE.bin";
inline constexpr char kOleTempFileName[] = "~BlkOLE.tmp";
// The archive's class of the items.
inline constexpr char kOleItemClass[] = "COLEExCntrItem";

// Reads the items of a "BlkOLE.bin" image: the count, then per item the
// class tag (the class named by the first item, referred to by 0x8001 after
// it), the format tag 256, item number, aspects, moniker flag, the storage
// and the appendix id. False with a reason when the image is damaged; the
// items read before the damage stay in `items`.
bool ReadOleItems(const std::vector<std::uint8_t>& bytes, std::vector<COleItemImage>& items, std::string* error);
// The image of the items in the same layout. Items without a storage are
// left out of the count and of the file, so the file stays readable.
std::vector<std::uint8_t> WriteOleItems(const std::vector<COleItemImage>& items);

// What saving asks of the user: whether to try again after a failure.
using OleRetryQuestion = std::function<bool(const std::string& message)>;

// The closing's embedded objects, kept as their storage images.
class COleHandler
{
public:
    bool IsOpen() const { return m_open; }
    bool IsInitialised() const { return m_initialised; }
    // A fresh, empty document (marks the handler open and initialised).
    void NewDocument();
    // Empties the document and opens it again.
    void Renew();
    // Closes the document; false when it was not open.
    bool Close();
    bool HasItems() const { return m_open && !m_items.empty(); }
    bool IsModified() const { return m_open && m_modified; }

    const std::vector<COleItemImage>& Items() const { return m_items; }
    // The item of an appendix id; null when none or not open.
    const COleItemImage* FindItem(std::uint32_t appendixId) const;
    void AddItem(COleItemImage item);
    bool DeleteItem(std::uint32_t appendixId);

    // Reads "BlkOLE.bin" of the bin folder; false when it is missing or
    // damaged (the items read before the damage are kept).
    bool Load(const std::string& binFolder);
    // Writes "~BlkOLE.tmp", then puts it in place of "BlkOLE.bin" in one
    // step; the old file stays until the new one is complete. A failure is
    // reported; `retry` decides whether to try again (at most three tries);
    // without a retry the save answers false and the old file is kept.
    bool Save(const std::string& binFolder, const OleRetryQuestion& retry = nullptr);

private:
    std::vector<COleItemImage> m_items;
    bool m_open = true;
    bool m_initialised = false;
    bool m_modified = false;
};
