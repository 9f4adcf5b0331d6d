// The one way every reader of outside JSON parses its text: nesting is bounded before the parser recurses.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>

namespace tf {

// The deepest nesting of arrays and objects any JSON file may have. The deepest shipped file (an
// armature) nests 8 levels; 64 leaves room for hand-made files while keeping the recursive parser and
// every recursive walk of a document to a few kilobytes of stack.
constexpr int kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in text, counting brackets outside strings; it stops counting
// once the depth passes `stopAbove`, so a huge file of open brackets costs one pass and no memory.
int jsonNestingDepth(const char* text, std::size_t size, int stopAbove = kMaxJsonDepth);

// Parses text into doc. False with a log line naming `source` when the text nests deeper than
// kMaxJsonDepth (the parser never sees it) or is not JSON; doc then holds a parse error.
bool parseJson(rapidjson::Document& doc, const char* text, std::size_t size, const char* source);

}  // namespace tf
