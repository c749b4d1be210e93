/*
 * Holds one reference to a table's blob from construction to destruction and reads numbers
 * straight out of its bytes; copying is deleted because each copy would release that reference
 * again.
 */
#pragma once

#include <cstdint>
#include <hb.h>

namespace zr {

// A font table's bytes, read big-endian; offsets past the end read as zero.
class FontTable {
public:
    FontTable(hb_face_t* face, hb_tag_t tag) : blob_(hb_face_reference_table(face, tag)) {
        unsigned length = 0;
        data_ = reinterpret_cast<const uint8_t*>(hb_blob_get_data(blob_, &length));
        length_ = length;
    }
    ~FontTable() { hb_blob_destroy(blob_); }
    FontTable(const FontTable&) = delete;
    FontTable& operator=(const FontTable&) = delete;

    bool Empty() const { return length_ == 0; }
    uint16_t U16(unsigned offset) const {
        return offset + 2 <= length_ ? uint16_t(data_[offset] << 8 | data_[offset + 1]) : 0;
    }
    int16_t S16(unsigned offset) const { return int16_t(U16(offset)); }
    // Each half is checked against the end by itself: in a table of 6 bytes, U32(4) takes bytes 4
    // and 5 as its high half and zero as its low.
    uint32_t U32(unsigned offset) const { return uint32_t(U16(offset)) << 16 | U16(offset + 2); }
    int32_t S32(unsigned offset) const { return int32_t(U32(offset)); }

private:
    hb_blob_t* blob_;
    const uint8_t* data_ = nullptr;
    unsigned length_ = 0;
};

} // namespace zr
