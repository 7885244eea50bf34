#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "Arguments.h"
#include "platform/math/Math.h"

struct SubwayData;

// The subcommands. Each prints what it did to stdout and returns the exit status; bad input throws
// UsageError, failures std::runtime_error, both with a one-line message.
int RunRails(Arguments& args, const std::filesystem::path& assets);
int RunLine(Arguments& args, const std::filesystem::path& assets);
int RunNodes(Arguments& args, const std::filesystem::path& assets);

// The stored lines under `assets`. A missing file is an empty description unless `must_exist`; a file
// that cannot be read or parsed throws with the parser's complaint, so a broken file is never
// silently replaced.
std::shared_ptr<SubwayData> ReadStoredLines(const std::filesystem::path& assets, bool must_exist);
void WriteStoredLines(const SubwayData& data, const std::filesystem::path& assets);

// "(x, y, z)" with each number as short as it reads back.
std::string VectorText(const platform::Vector3& v);
