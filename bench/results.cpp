/*
 * Keeps figures as lines of name and value in an unnamed temporary file, whose descriptor child
 * processes inherit.
 */
#include "results.h"

#include <unistd.h>
#include <cstdio>
#include <sstream>

namespace nuvora {
namespace {

std::FILE* file = nullptr;

}  // namespace

void Results::Open() { file = std::tmpfile(); }

// dprintf bypasses stdio's buffer, so a figure reaches the file even if the child ends without
// flushing.
void Results::Record(const std::string& name, double value) { dprintf(fileno(file), "%s %f\n", name.c_str(), value); }

std::map<std::string, double> Results::Read() {
    std::string text(lseek(fileno(file), 0, SEEK_END), '\0');
    text.resize(std::max<ssize_t>(0, pread(fileno(file), text.data(), text.size(), 0)));
    std::istringstream lines(text);
    std::map<std::string, double> figures;
    std::string name;
    for (double value; lines >> name >> value;) figures[name] = std::max(figures[name], value);
    return figures;
}

}  // namespace nuvora
