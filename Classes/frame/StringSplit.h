// Cutting a text at a delimiter, the way stored lists and song tracks are written.
#pragma once

#include <string>
#include <vector>

// Cuts text + delimiter at every delimiter: empty pieces are kept, an empty text gives one empty piece.
// An empty delimiter gives the whole text as one piece.
std::vector<std::string> split(const std::string& text, const std::string& delimiter);
// Like split without appending the delimiter: the text after the last delimiter is not returned.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
