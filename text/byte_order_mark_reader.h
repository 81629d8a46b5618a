#pragma once

// A file's first bytes, held back while they arrive in pieces until its
// byte-order mark is known; the bytes after the mark then go on, in order.

#include <algorithm>
#include <string>
#include <string_view>

#include "text/text_decoding.h"

namespace tallywick {

class ByteOrderMarkReader {
public:
    // Passes the bytes that follow the mark to body, the held ones first,
    // as soon as the mark is known.
    template <typename Body>
    void Add(std::string_view bytes, Body&& body) {
        if (!decided_) {
            const std::size_t taken =
                std::min(kByteOrderMarkLookAhead - head_.size(), bytes.size());
            head_.append(bytes.substr(0, taken));
            bytes.remove_prefix(taken);
            if (head_.size() < kByteOrderMarkLookAhead) {
                return;
            }
            Decide(body);
        }
        body(bytes);
    }

    // At the end of the file: a file shorter than the look-ahead decides
    // with what it has.
    template <typename Body>
    void Finish(Body&& body) {
        if (!decided_) {
            Decide(body);
        }
    }

    // For a later part of a file whose mark is known: every byte is text.
    void Continue(const DetectedEncoding& mark) {
        mark_ = mark;
        decided_ = true;
    }

    const DetectedEncoding& Mark() const { return mark_; }

private:
    template <typename Body>
    void Decide(Body& body) {
        mark_ = DetectByteOrderMark(head_);
        decided_ = true;
        body(std::string_view(head_).substr(mark_.byteOrderMarkSize));
        head_.clear();
    }

    std::string head_;
    bool decided_ = false;
    DetectedEncoding mark_{TextEncoding::Utf8, 0};
};

}  // namespace tallywick
