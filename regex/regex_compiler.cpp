#include <cstddef>
#include <cstdint>

#include "regex/regex_engine.h"

using namespace regex_program;

namespace {

// Signed, as characters are throughout compilation: bytes 128 to 255 sort below ASCII.
signed char toSigned(std::uint8_t byte) { return static_cast<signed char>(byte); }

}  // namespace

// Writes one program into a RegexEngine. Every byte is checked against the program area
// before it is written, so that no pattern can make the program reach outside it; the
// length limits themselves are the checks after each item and each set member.
class RegexCompiler {
  public:
    explicit RegexCompiler(RegexEngine& engine) : engine_(engine), area_(engine.program_) {}

    const char* run(const signed char* pattern);

  private:
    const char* compileSet(const signed char*& pattern);
    const char* compileEscape(const signed char*& pattern);
    void setStar();

    bool put(std::uint8_t byte) {
        if (size_ >= kProgramArea) return false;
        area_[size_++] = byte;
        return true;
    }
    bool put(std::uint8_t opcode, std::uint8_t operand) { return put(opcode) && put(operand); }
    bool putCharacter(signed char c) { return put(kCharacter, static_cast<std::uint8_t>(c)); }

    RegexEngine& engine_;
    std::uint8_t (&area_)[kProgramArea];
    std::size_t size_ = 0;
    bool hasLastItem_ = false;
    std::size_t lastItem_ = 0;
    int groupsOpened_ = 0;
    int openGroups_[kMaxGroups] = {};
    int openCount_ = 0;
};

const char* RegexEngine::compile(const char* pattern) {
    if (pattern == nullptr || *pattern == '\0') {
        return program_[0] == 0 ? regex_error::kNoPreviousExpression : nullptr;
    }
    hasBackReference_ = false;
    starredItemCount_ = 0;
    RegexCompiler compiler(*this);
    const char* error = compiler.run(reinterpret_cast<const signed char*>(pattern));
    if (error != nullptr) {
        program_[0] = 0;
        glob_.reset();
    } else {
        glob_ = GlobMatcher::fromProgram(program(), anchored_ != 0);
    }
    return error;
}

const char* RegexCompiler::run(const signed char* pattern) {
    if (*pattern == '^') {
        engine_.anchored_ = 1;
        ++pattern;
    } else {
        engine_.anchored_ = 0;
    }
    for (;;) {
        const signed char c = *pattern++;
        if (c != '*') {
            hasLastItem_ = true;
            lastItem_ = size_;
        }
        bool written = true;
        switch (c) {
            case '\0':
                if (openCount_ > 0) return regex_error::kUnmatchedOpen;
                // The item checks below leave at least two bytes of the area free.
                put(kEndMarker, 0);
                return nullptr;
            case '.':
                written = put(kAny);
                break;
            case '*':
                if (!hasLastItem_ || area_[lastItem_] == kGroupStart ||
                    area_[lastItem_] == kGroupEnd) {
                    written = putCharacter(c);
                } else {
                    setStar();
                }
                break;
            case '$':
                written = *pattern == '\0' ? put(kEndAnchor) : putCharacter(c);
                break;
            case '[':
                if (const char* error = compileSet(pattern)) return error;
                break;
            case '\\':
                if (const char* error = compileEscape(pattern)) return error;
                break;
            default:
                written = putCharacter(c);
                break;
        }
        if (!written || size_ >= kItemLimit) return regex_error::kTooLong;
    }
}

void RegexCompiler::setStar() {
    if ((area_[lastItem_] & kStarBit) != 0) return;  // a second star in a row
    area_[lastItem_] |= kStarBit;
    engine_.starOrder_[lastItem_] = static_cast<std::uint16_t>(engine_.starredItemCount_++);
}

// Called after "["; leaves `pattern` after the closing "]".
const char* RegexCompiler::compileSet(const signed char*& pattern) {
    const std::size_t countByte = size_ + 1;
    if (!put(kSet, 0)) return regex_error::kTooLong;
    int members = 0;
    auto addMember = [&](signed char member) {
        if (members == kMaxSetMembers || !put(static_cast<std::uint8_t>(member))) return false;
        ++members;
        return size_ < kItemLimit;
    };

    signed char c = *pattern++;
    if (c == '^') {
        area_[countByte - 1] = kNegatedSet;
        c = *pattern++;
    }
    // The first member is taken before the test for "]", so "[]" and "[^]" open a set
    // that holds "]".
    do {
        if (c == '\0') return regex_error::kMissingBracket;
        if (c == '-' && members > 0) {
            c = *pattern++;
            if (c == ']') {
                if (!addMember('-')) return regex_error::kTooLong;
                break;
            }
            if (c == '\0') return regex_error::kMissingBracket;
            // A range whose end is not above its start adds only its end.
            while (toSigned(area_[size_ - 1]) < c) {
                if (!addMember(static_cast<signed char>(toSigned(area_[size_ - 1]) + 1))) {
                    return regex_error::kTooLong;
                }
            }
        }
        if (!addMember(c)) return regex_error::kTooLong;
    } while ((c = *pattern++) != ']');
    area_[countByte] = static_cast<std::uint8_t>(members + 1);
    return nullptr;
}

// Called after a backslash; leaves `pattern` after the escaped character.
const char* RegexCompiler::compileEscape(const signed char*& pattern) {
    const signed char c = *pattern;
    // A backslash that ends the pattern stands for itself.
    if (c == '\0') return putCharacter('\\') ? nullptr : regex_error::kTooLong;
    ++pattern;
    bool written = true;
    if (c == '(') {
        if (groupsOpened_ == kMaxGroups) return regex_error::kTooManyGroups;
        written = put(kGroupStart, static_cast<std::uint8_t>(groupsOpened_));
        openGroups_[openCount_++] = groupsOpened_++;
    } else if (c == ')') {
        if (openCount_ == 0) return regex_error::kUnmatchedClose;
        written = put(kGroupEnd, static_cast<std::uint8_t>(openGroups_[--openCount_]));
    } else if (c >= '1' && c <= '9') {
        written = put(kBackReference, static_cast<std::uint8_t>(c - '1'));
        engine_.hasBackReference_ = true;
    } else {
        written = putCharacter(c);
    }
    return written ? nullptr : regex_error::kTooLong;
}
