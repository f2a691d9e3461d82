/*
 * Chooses between the wildcard walk and backtracking for each text.
 */
#include "regex/regex_engine.h"

RegexEngine::RegexEngine()
    : program_{},
      groupStart_{},
      groupEnd_{},
      anchored_(0),
      hasBackReference_(false),
      starredItemCount_(0),
      starOrder_{} {}

int RegexEngine::execute(const char* text) {
    // A null text must bypass the walk; search answers 0 for it.
    if (text != nullptr && glob_) return glob_->matches(text) ? 1 : 0;
    return search(text, !hasBackReference_);
}

int RegexEngine::executeWithoutMemo(const char* text) { return search(text, false); }
