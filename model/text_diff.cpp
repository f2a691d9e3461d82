#include "model/text_diff.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

using Lines = std::vector<std::string_view>;

constexpr std::size_t kContextLines = 3;
// A stretch is compared by the shortest edit script as long as that needs no more
// removed and added lines than this (its trace is then 4 MB at most): few changes among
// many lines cost about one pass over them. Longer scripts split the stretch on its
// unique lines first.
constexpr std::int64_t kMaxEditDistance = 1000;

Lines splitLines(std::string_view text) {
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

enum class RunKind : unsigned char { Equal, Removed, Added };

struct Run {
    RunKind kind;
    std::size_t count;
};

// The edit script as runs of equal, removed and added lines, in order.
class Script {
  public:
    void add(RunKind kind, std::size_t count) {
        if (count == 0) return;
        if (!runs_.empty() && runs_.back().kind == kind) {
            runs_.back().count += count;
        } else {
            runs_.push_back({kind, count});
        }
    }
    const std::vector<Run>& runs() const { return runs_; }

  private:
    std::vector<Run> runs_;
};

// Half-open line ranges of the old and the new text.
struct Region {
    std::size_t oldBegin, oldEnd, newBegin, newEnd;
};

// A piece of work: a region to compare, or a count of equal lines to record.
struct Task {
    Region region;
    std::size_t equalLines;  // when non-zero, the task only records these equal lines
};

class LineDiffer {
  public:
    LineDiffer(const Lines& oldLines, const Lines& newLines) : old_(oldLines), new_(newLines) {}

    Script run() {
        // A stack keeps the work in text order without recursion, however deep the
        // stretches nest.
        std::vector<Task> tasks{{{0, old_.size(), 0, new_.size()}, 0}};
        while (!tasks.empty()) {
            const Task task = tasks.back();
            tasks.pop_back();
            if (task.equalLines != 0) {
                script_.add(RunKind::Equal, task.equalLines);
            } else {
                compare(task.region, tasks);
            }
        }
        return std::move(script_);
    }

  private:
    void compare(Region r, std::vector<Task>& tasks) {
        std::size_t prefix = 0;
        while (r.oldBegin + prefix < r.oldEnd && r.newBegin + prefix < r.newEnd &&
               old_[r.oldBegin + prefix] == new_[r.newBegin + prefix]) {
            ++prefix;
        }
        script_.add(RunKind::Equal, prefix);
        r.oldBegin += prefix;
        r.newBegin += prefix;
        std::size_t suffix = 0;
        while (r.oldEnd - suffix > r.oldBegin && r.newEnd - suffix > r.newBegin &&
               old_[r.oldEnd - suffix - 1] == new_[r.newEnd - suffix - 1]) {
            ++suffix;
        }
        r.oldEnd -= suffix;
        r.newEnd -= suffix;
        if (suffix != 0) tasks.push_back({{}, suffix});

        if (r.oldBegin == r.oldEnd || r.newBegin == r.newEnd) {
            script_.add(RunKind::Removed, r.oldEnd - r.oldBegin);
            script_.add(RunKind::Added, r.newEnd - r.newBegin);
            return;
        }
        const std::size_t n = r.oldEnd - r.oldBegin;
        const std::size_t m = r.newEnd - r.newBegin;
        if (compareByShortestScript(r)) return;
        const std::vector<std::pair<std::size_t, std::size_t>> anchors = uniqueAnchors(r);
        if (anchors.empty()) {
            script_.add(RunKind::Removed, n);
            script_.add(RunKind::Added, m);
            return;
        }
        // Pushed last to first, so that the first stretch is taken next.
        std::size_t oldEnd = r.oldEnd;
        std::size_t newEnd = r.newEnd;
        for (auto anchor = anchors.rbegin(); anchor != anchors.rend(); ++anchor) {
            tasks.push_back({{anchor->first + 1, oldEnd, anchor->second + 1, newEnd}, 0});
            tasks.push_back({{}, 1});
            oldEnd = anchor->first;
            newEnd = anchor->second;
        }
        tasks.push_back({{r.oldBegin, oldEnd, r.newBegin, newEnd}, 0});
    }

    // The lines that occur once in each side of `r`, paired, as the longest run that
    // is in order on both sides (patience sorting).
    std::vector<std::pair<std::size_t, std::size_t>> uniqueAnchors(const Region& r) const {
        struct Seen {
            std::uint32_t inOld = 0;
            std::uint32_t inNew = 0;
            std::size_t newIndex = 0;
        };
        std::unordered_map<std::string_view, Seen> seen;
        seen.reserve(r.oldEnd - r.oldBegin);
        for (std::size_t i = r.oldBegin; i < r.oldEnd; ++i) ++seen[old_[i]].inOld;
        for (std::size_t j = r.newBegin; j < r.newEnd; ++j) {
            auto found = seen.find(new_[j]);
            if (found == seen.end()) continue;
            ++found->second.inNew;
            found->second.newIndex = j;
        }
        std::vector<std::pair<std::size_t, std::size_t>> candidates;
        for (std::size_t i = r.oldBegin; i < r.oldEnd; ++i) {
            const Seen& s = seen.find(old_[i])->second;
            if (s.inOld == 1 && s.inNew == 1) candidates.emplace_back(i, s.newIndex);
        }
        // Longest increasing run of new indexes: piles with links to the pile before.
        std::vector<std::size_t> pileTops;
        std::vector<std::size_t> previous(candidates.size());
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            auto pile = std::lower_bound(pileTops.begin(), pileTops.end(), candidates[c].second,
                                         [&](std::size_t top, std::size_t newIndex) {
                                             return candidates[top].second < newIndex;
                                         });
            previous[c] = pile == pileTops.begin() ? c : *(pile - 1);
            if (pile == pileTops.end()) {
                pileTops.push_back(c);
            } else {
                *pile = c;
            }
        }
        std::vector<std::pair<std::size_t, std::size_t>> anchors(pileTops.size());
        if (pileTops.empty()) return anchors;
        std::size_t c = pileTops.back();
        for (std::size_t k = anchors.size(); k-- > 0;) {
            anchors[k] = candidates[c];
            c = previous[c];
        }
        return anchors;
    }

    // The shortest edit script of `r` (greedy forward search along the diagonals, then
    // back through the kept frontiers), when it needs at most kMaxEditDistance removed
    // and added lines; false, recording nothing, when it needs more.
    bool compareByShortestScript(const Region& r) {
        const auto n = static_cast<std::int64_t>(r.oldEnd - r.oldBegin);
        const auto m = static_cast<std::int64_t>(r.newEnd - r.newBegin);
        // No script is shorter than the difference of the lengths.
        if (std::max(n - m, m - n) > kMaxEditDistance) return false;
        const std::int64_t maxDistance = std::min(n + m, kMaxEditDistance);
        const std::int64_t offset = maxDistance + 1;
        // frontier[k + offset]: the furthest old line reached on diagonal k (old - new).
        std::vector<std::int32_t> frontier(static_cast<std::size_t>(2 * maxDistance + 3), 0);
        // The frontier after each distance d, diagonals -d to d.
        std::vector<std::vector<std::int32_t>> trace;
        const auto at = [&](std::int64_t k) -> std::int32_t& {
            return frontier[static_cast<std::size_t>(k + offset)];
        };
        for (std::int64_t d = 0; d <= maxDistance; ++d) {
            for (std::int64_t k = -d; k <= d; k += 2) {
                std::int64_t x =
                    (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
                std::int64_t y = x - k;
                while (x < n && y < m &&
                       old_[r.oldBegin + static_cast<std::size_t>(x)] ==
                           new_[r.newBegin + static_cast<std::size_t>(y)]) {
                    ++x;
                    ++y;
                }
                at(k) = static_cast<std::int32_t>(x);
                if (x >= n && y >= m) {
                    trace.emplace_back(frontier.begin() + (offset - d),
                                       frontier.begin() + (offset + d + 1));
                    recordScript(trace, n, m);
                    return true;
                }
            }
            trace.emplace_back(frontier.begin() + (offset - d),
                               frontier.begin() + (offset + d + 1));
        }
        return false;
    }

    // Walks the trace back from the end of both stretches and records the script.
    void recordScript(const std::vector<std::vector<std::int32_t>>& trace, std::int64_t x,
                      std::int64_t y) {
        std::vector<Run> backwards;
        for (auto d = static_cast<std::int64_t>(trace.size()) - 1; d > 0; --d) {
            const std::vector<std::int32_t>& before = trace[static_cast<std::size_t>(d - 1)];
            const auto reached = [&](std::int64_t k) {
                return static_cast<std::int64_t>(before[static_cast<std::size_t>(k + d - 1)]);
            };
            const std::int64_t k = x - y;
            const bool added = k == -d || (k != d && reached(k - 1) < reached(k + 1));
            const std::int64_t previousK = added ? k + 1 : k - 1;
            const std::int64_t previousX = reached(previousK);
            const std::int64_t previousY = previousX - previousK;
            const std::int64_t snakeStart = added ? previousX : previousX + 1;
            backwards.push_back({RunKind::Equal, static_cast<std::size_t>(x - snakeStart)});
            backwards.push_back({added ? RunKind::Added : RunKind::Removed, 1});
            x = previousX;
            y = previousY;
        }
        backwards.push_back({RunKind::Equal, static_cast<std::size_t>(x)});
        for (auto run = backwards.rbegin(); run != backwards.rend(); ++run) {
            script_.add(run->kind, run->count);
        }
    }

    const Lines& old_;
    const Lines& new_;
    Script script_;
};

// A run of changed lines: removed old lines followed by added new lines.
struct Change {
    std::size_t oldStart, oldCount, newStart, newCount;
    std::size_t oldEnd() const { return oldStart + oldCount; }
    std::size_t newEnd() const { return newStart + newCount; }
};

std::vector<Change> changesOf(const Script& script) {
    std::vector<Change> changes;
    std::size_t oldAt = 0;
    std::size_t newAt = 0;
    bool inChange = false;
    for (const Run& run : script.runs()) {
        if (run.kind == RunKind::Equal) {
            oldAt += run.count;
            newAt += run.count;
            inChange = false;
            continue;
        }
        if (!inChange) changes.push_back({oldAt, 0, newAt, 0});
        inChange = true;
        if (run.kind == RunKind::Removed) {
            changes.back().oldCount += run.count;
            oldAt += run.count;
        } else {
            changes.back().newCount += run.count;
            newAt += run.count;
        }
    }
    return changes;
}

// A hunk header's range: the first line (1-based) and the count, the count left out
// when it is 1; an empty range names the line before it.
void appendRange(std::string& out, std::size_t start, std::size_t count) {
    out += std::to_string(count == 0 ? start : start + 1);
    if (count != 1) {
        out += ',';
        out += std::to_string(count);
    }
}

void appendLine(std::string& out, char mark, std::string_view line) {
    out += mark;
    out += line;
    if (line.empty() || line.back() != '\n') out += "\n\\ No newline at end of file\n";
}

}  // namespace

TextDiff diffTexts(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                   std::string_view newLabel) {
    TextDiff diff;
    if (oldText == newText) return diff;
    const Lines oldLines = splitLines(oldText);
    const Lines newLines = splitLines(newText);
    const std::vector<Change> changes = changesOf(LineDiffer(oldLines, newLines).run());

    std::string& out = diff.unified;
    out += "--- ";
    out += oldLabel;
    out += "\n+++ ";
    out += newLabel;
    out += '\n';
    for (std::size_t first = 0; first < changes.size();) {
        // Changes whose context would touch or overlap share a hunk.
        std::size_t last = first;
        while (last + 1 < changes.size() &&
               changes[last + 1].oldStart - changes[last].oldEnd() <= 2 * kContextLines) {
            ++last;
        }
        const std::size_t before = std::min(kContextLines, changes[first].oldStart);
        const std::size_t oldStart = changes[first].oldStart - before;
        const std::size_t newStart = changes[first].newStart - before;
        const std::size_t after = std::min(kContextLines, oldLines.size() - changes[last].oldEnd());
        const std::size_t oldEnd = changes[last].oldEnd() + after;
        const std::size_t newEnd = changes[last].newEnd() + after;

        out += "@@ -";
        appendRange(out, oldStart, oldEnd - oldStart);
        out += " +";
        appendRange(out, newStart, newEnd - newStart);
        out += " @@\n";
        std::size_t oldAt = oldStart;
        for (std::size_t c = first; c <= last; ++c) {
            const Change& change = changes[c];
            for (; oldAt < change.oldStart; ++oldAt) appendLine(out, ' ', oldLines[oldAt]);
            for (std::size_t i = change.oldStart; i < change.oldEnd(); ++i) {
                appendLine(out, '-', oldLines[i]);
            }
            for (std::size_t j = change.newStart; j < change.newEnd(); ++j) {
                appendLine(out, '+', newLines[j]);
            }
            oldAt = change.oldEnd();
            diff.linesRemoved += change.oldCount;
            diff.linesAdded += change.newCount;
        }
        for (; oldAt < oldEnd; ++oldAt) appendLine(out, ' ', oldLines[oldAt]);
        first = last + 1;
    }
    return diff;
}
