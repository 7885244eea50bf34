/*
 * Loads and saves the stored lines for the commands, turning failures into exceptions that main
 * prints, and formats vectors for their output.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include "Commands.h"
#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"
#include "network/tools/NumberText.h"
#include "platform/core/Log.h"

std::shared_ptr<SubwayData> ReadStoredLines(const std::filesystem::path& assets, bool must_exist) {
    const std::filesystem::path file = SubwayDataParser::LinesFile(assets);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (must_exist) throw std::runtime_error(file.string() + " does not exist");
        return std::make_shared<SubwayData>();
    }
    // The parser reports a broken file on the log and hands back an empty record; here that must
    // stop the command instead.
    std::string problem;
    // SetSink returns the sink it replaces, which is put back right after the load, since the
    // temporary one refers to the local `problem`. It keeps only the first error, and drops later
    // errors and lower levels without printing them.
    platform::Log::Sink previous =
        platform::Log::SetSink([&problem](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error && problem.empty()) problem = line;
        });
    std::shared_ptr<SubwayData> data = SubwayData::Load(assets);
    platform::Log::SetSink(std::move(previous));
    if (!problem.empty()) throw std::runtime_error(problem);
    return data;
}

void WriteStoredLines(const SubwayData& data, const std::filesystem::path& assets) {
    if (!data.Save(assets))
        throw std::runtime_error(SubwayDataParser::LinesFile(assets).string() + " cannot be written");
}

// Adding zero turns -0 into 0 and leaves other numbers as they are, so (-0, 90, 0) prints as "(0,
// 90, 0)".
std::string VectorText(const platform::Vector3& value) {
    // Euler angles come back as -0 where they are 0.
    const platform::Vector3 v = value + platform::Vector3(0.0f);
    std::string text = "(";
    text += NumberText(v.x);
    text += ", ";
    text += NumberText(v.y);
    text += ", ";
    text += NumberText(v.z);
    return text += ")";
}
