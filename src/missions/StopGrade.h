#pragma once
#include <optional>
#include <string>
#include <vector>

// How well a correct stop was made, judged by the train's distance from the stop sign, and what a
// mission's stops and spare time are worth in stars.
class StopGrade {
public:
    enum class Grade { Fair, Good, Great, Perfect };

    struct Graded {
        std::string station;
        float distance = 0.0f;
        Grade grade = Grade::Fair;
    };

    // Upper bounds, in metres from the sign, of the grades above fair; fair is the rest of the
    // station's tolerance.
    static constexpr float kPerfect = 0.5f;
    static constexpr float kGreat = 2.0f;
    static constexpr float kGood = 5.0f;
    static constexpr int kMostStars = 3;

    StopGrade() = delete;

    // Empty when `distance` is not inside `tolerance` (strictly, as the stop itself is judged).
    static std::optional<Grade> Of(float distance, float tolerance);
    // "PERFECT", "GREAT", "GOOD", "FAIR".
    static const char* Name(Grade grade);
    // "0.3 m — PERFECT": the metres to the tenth.
    static std::string Banner(float distance, Grade grade);
    // Stars of the worst stop: perfect and great 3, good 2, fair 1; a run with no graded stop loses
    // nothing for it.
    static int StarsForStops(const std::vector<Graded>& stops);
    // A countdown finished with at least a fifth of its time to spare is worth 3, a tenth 2, less 1.
    static constexpr float kThreeStarSpare = 0.2f;
    static int StarsForTime(float limit, float spare);
    // The mission's stars: the fewer of its stops' and, with a time limit, its spare time's.
    static int Stars(const std::vector<Graded>& stops, bool timed, float limit, float spare);
    // What a run that missed the third star would have needed, for the win panel: "Third star: stop
    // within 2 m of every sign" and/or "finish with 12 s to spare"; empty when it has all three.
    static std::string ThirdStarNeeds(const std::vector<Graded>& stops, bool timed, float limit, float spare);
};
