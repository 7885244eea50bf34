/*
 * Fills the tutorial panel with a one-time driving lesson and the current mission's briefing, then
 * lets the run go. Init loads the texts of the current line, with the lesson in slot 0 and mission
 * n in slot n, and ShowText picks where to begin. Each accepted tap moves one page on; after the
 * last lesson page comes the briefing, and after the briefing the panel closes and the run
 * resumes. The member first_time says the lesson is on screen now, while the one in StaticData is
 * the saved flag that decides whether to give it.
 */
#include "missions/Tutorial.h"

#include <string>
#include <vector>

#include "driving/MainController.h"
#include "missions/LessonMark.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "progress/StaticData.h"

namespace {

// The game's own words, no-break spaces included.
const std::vector<std::string> kGeneralInstructions = {
    "Hello, trainee! I am here to show you how to drive a train.",
    "Look here. It is a headlight button. And it is a whistle button.",
    "Turn up the speed lever to start moving.",
    "To stop the train - just turn down the speed lever.",
    "And then turn up the brake lever",
    "Be accurate! Do it very slow. Your train is full of people!",
    "This button opens and closes the doors.",
    // The side is the one the power lever is on in the layout in use (see Worded).
    "Now, turn up the {side} lever and start moving. Good luck!",
};

const std::vector<std::vector<std::string>> kBriefings = {
    {
        // Line 1
        "Welcome to Moscow Metro! Let's see how good you are. Get to\u00A0Pionerskaya\u00A0station and stop "
        "the train correctly.",
        "Good! But not convincing, maybe you've been lucky? Do it again at\u00A0Pionerskaya\u00A0station.",
        "Alright, let's see how fast\u00A0you\u00A0are. Get to Filyovsky Park in 5 minutes.",
        "You seem to be well familiar with basics. Okay, do a simple run to\u00A0Kutuzovskaya\u00A0with "
        "stops.",
        "Well, maybe you can make a good machinist after all. Keep driving to\u00A0Vystavochnaya\u00A0with "
        "all stops.",
        "Do one more run just as clean, and I will be impressed. Go to\u00A0Kiyevskaya\u00A0with all stops.",
        "Well, I am impressed. Mildly.\u00A0Lets\u00A0how you\u00A0handle\u00A0higher speed. Speed up to "
        "50\u00A0kmph\u00A0and stop precisely at\u00A0Mezhdunarodnaya\u00A0platform.",
        "Faster, rookie! Don't make regret\u00A0putting\u00A0faith in you. Get "
        "to\u00A0Mezhdunarodnaya\u00A0in 2 minutes.",
        "Good, keep it this way and we will do just fine. Go Aleksandrovsky Sad with all stops.",
        "Stick to the schedule! Get to\u00A0Smolenskaya\u00A0in 3 minutes.",
        "You still need training. Let's do a little exercise then. Go to\u00A0Kutuzovskaya\u00A0and stop at "
        "marked area.",
        "Don't slow down! Get to\u00A0Studencheskaya\u00A0in 7 minutes.",
        "Passengers seem to be satisfied with your\u00A0driving. Drive to\u00A0Mezhdunarodnaya\u00A0with all "
        "stops.",
        "Shedule, rookie, stick to it! You have 2 minutes to get to\u00A0Arbatskaya.",
        "Get to\u00A0Fili\u00A0station on speed! If stop at marked\u00A0area\u00A0exactly, consider yourself "
        "a no-rookie.",
    },
    {
        // Line 2
        "Welcome again! You've been transferred to\u00A0Koltsevaya, consider it a promotion. Go to Prospekt "
        "Mira station with all stops — explore the line.",
        "Good, now hurry up to\u00A0Belorusskaya\u00A0statin, go as fast as possible and don't miss the "
        "spot.",
        "Schedule is tighter here! You have 3 minutes to get to\u00A0Komsomolskaya\u00A0station.",
        "Good! Now just go from\u00A0Krasnopresnenskaya\u00A0to\u00A0Komsomolskaya\u00A0to with all stops.",
        "Stay focused! Speed up to 60\u00A0kmph\u00A0and go\u00A0Kurskaya\u00A0station. Don't miss the spot!",
        "Nothing special for now, do a regular run from Prospekt Mira to\u00A0Dobryninskaya\u00A0with all "
        "stops.",
        "Buckle up! You've got 3 minutes to get to\u00A0Paveletskaya\u00A0station.",
        "Don't slow down, you have 8 minutes to get to\u00A0Oktyabrskaya\u00A0station.",
        "You're\u00A0ding fine, keep it up! Speed up to 70\u00A0kmph, and go to\u00A0Taganskaya, don't miss "
        "the spot!",
        "We can catch a breath for now. Go from\u00A0Kiyevskaya\u00A0to\u00A0Kurskaya\u00A0station with all "
        "stops.",
        "Rush hour begins! Go to\u00A0Novoslobodskaya\u00A0station, you have 40 seconds!",
        "That's the speed! Keep it, you have 6 minutes to get to\u00A0Taganskaya\u00A0station now.",
        "Great job!\u00A0The toughest\u00A0part of the day seem behind. Go to\u00A0Taganskaya\u00A0with all "
        "stops.",
        "Passengers traffic in low now, no need to rush. Go to\u00A0Paveletskaya\u00A0station with all "
        "stops.",
        "Pleasure working with you! Go to\u00A0Komsomolskaya\u00A0at full speed and stop at marked area.",
    },
    {
        // Line 3
        "Welcome to a whole new line of our subway!\u00A0You\u00A0have the honor to do some first runs on "
        "it. First, speed up to 70\u00A0kmph\u00A0and get to\u00A0Lomonosovsky Prospekt\u00A0station, don't "
        "miss the spot.",
        "Let's measure the passengers flow. Just a regular run to Tretyakovskaya Station with all stops, "
        "we'll handle the math.",
        "Looks like we have an error in\u00A0schedule. Control says to speed up to 80\u00A0kmph\u00A0and go "
        "right to\u00A0Minskaya, don't miss the stop!",
        "Good, now we proceed as planned. Go to\u00A0Aviamotornaya\u00A0station with all stops.",
        "So far so good. Let's go to Perovo the same way, with all stops.",
        "Something is off with the\u00A0schedule\u00A0again. Boost to 80\u00A0kmph\u00A0to make it in time "
        "to\u00A0Ploshchad\u00A0Ilyicha, don't miss the spot!",
        "We are back on the clock! Go to\u00A0Novogireyevo\u00A0with all stops as usual.",
        "Rush hour is\u00A0coming! You have 3 minutes to get\u00A0Novogireyevo, make haste.",
        "Keep it up, we are almost on schedule! Get to\u00A0Tretyakovskaya\u00A0in 4 minutes.",
        "Controls say to rush to Perovo on… 90\u00A0kmph! That's fast, can stop exactly at correct spot?",
        "That was spectacular! Now go to\u00A0Marksistskaya\u00A0as planned, with all stops.",
        "One last push till the end of rush hour! Go on 90\u00A0kmph\u00A0to Park\u00A0Pobedy, don't miss "
        "the spot!",
        "Good, we have adjusted the\u00A0schedule, now we can go in regular mode. Go "
        "to\u00A0Ploshchad\u00A0Ilyicha\u00A0with all stops.",
        "Nothing to worry about for now, go to\u00A0Shosse\u00A0Entuziastov\u00A0with all stops.",
        "Today would have been ruined without you! Make last rush to\u00A0Tretyakovskaya\u00A0on speed and "
        "the day is done.",
    },
    {
        // Line 4
        "Rush hour schedule shift! Just about time to get to St. James's Park.",
        "That was close. How about a little warm-up? Go to Embankment with all stops.",
        "Go from Monument to Temple with all stops. That's so easy even I could do it.",
        "Control wants you at St. James's Park. Speed up to 100 kmph and get there fast.",
        "From here we go as usual. Drive to Cannon Street with all stops.",
        "Ah, this peaceful part of the day with no rush. Go to Tower Hill with all stops.",
        "Fancy another brake test? Of course, you do. Victoria is the place, 100 kmph will do.",
        "Rush hour schedule shift! Just about time. Get to Cannon Street as fast as possible, don't miss the "
        "stop.",
        "It' going to be tough today! You've got 1 minute to get to Tower Hill, hurry!",
        "You pulled it off! It ain't over though. 3 minutes to get to Westminster, go go go!",
        "Nice! Now speed up to 110 kmph and you should reach South Kensington on time. Don't miss the stop!",
        "Looks like you can make this run perfectly! Don't relax, the schedule is still tight. Get to "
        "Liverpool Street in 4 minutes.",
        "Now to the Manshion House in 8 minutes.",
        "One last push! Speed up to 110 kmph and get to Notting Hill Gate as fast as possible and stop at "
        "the marked area.",
        "That was one wild race! I bet you've earned a rise. No go to Temple with all stops and the day is "
        "done. ",
    },
    {
        // Line 5
        "Your last shift as a rookie! No better place like Paris for that. From La Défense to La Seine in 1 "
        "minute for starters.",
        "Do you love bake tests as I do, rookie? Let’s do one at Pont de Neuilly. 80 kmph this time, and "
        "stop at marked area.",
        "That went well. Let’s catch up with schedule. Reach Maillot in 1 minute.",
        "To routine part then. Do a couple of routes. From La Seine to Maillot with all stops...",
        "...and from Argentine to Concorde, all stops as well.",
        "Man, schedules are tight here. Go to the George V station, and fast.",
        " Looks like we’ve won some time for… a brake test! Tuileries station, 80 kmph, stop at marked area.",
        "Oh boy, we’re behind schedule again. To Bastille! Faster, we don’t have much time.",
        "Excellent. One more route and we’re done for tonight. From Champs-Élysées to Gare de Lyon with all "
        "stops.",
        "End you shift in time, and you’ll officially become a no-rookie! From Porte de Vincennes to "
        "Saint-Mandé, go!",
    },
};

}  // namespace

void Tutorial::Init() {
    // Emptied first, so a line with fewer briefings keeps none from the line before, and a line
    // number outside the table leaves every slot empty for ShowText to catch.
    parts = {};
    const int line = StaticData::CurrentLine;
    if (line >= 1 && line <= static_cast<int>(kBriefings.size())) {
        parts[0] = kGeneralInstructions;
        const auto& briefings = kBriefings[line - 1];
        // Slot 0 is taken by the lesson, hence k + 1. The slots are assigned without growing the
        // container, so it must hold one more than the longest line has briefings, 16 for the
        // present table. Each briefing becomes a list of one page, which a single tap finishes.
        for (size_t k = 0; k < briefings.size(); ++k) parts[k + 1] = {briefings[k]};
    }
    ShowText();
}

// Chooses between lesson, briefing and nothing at all. Init has to fill the slots first, because
// the mission number is used directly as an index into them. Every path either leaves a page on
// screen or resumes the run.
void Tutorial::ShowText() {
    const int level = StaticData::CurrentLevel;
    if (level <= 0) {
        CloseAndResume();
        return;
    }
    // A run whose mission has no briefing would otherwise wait forever for a tap on an empty panel.
    if (level >= static_cast<int>(parts.size()) || parts[level].empty()) {
        platform::Log::Warning("Tutorial: no briefing for mission " + std::to_string(level) + " of line " +
                               std::to_string(StaticData::CurrentLine) + "; the run starts without one");
        CloseAndResume();
        return;
    }
    gameObject()->SetActive(true);
    // The mission's own briefing was checked above, before the lesson starts, so there is one to
    // show when the lesson ends.
    if (StaticData::first_time && !parts[0].empty()) {
        // These three go before SetText, which reads them to choose the page, the button wording
        // and the marks.
        first_time = true;
        lvl = 0;
        part = 0;
        missionLabel->text = "Driving lesson";
        Lift(lesson_lift);
        SetText();
        return;
    }
    ShowBriefing(level);
}

// Expects first_time to be false already, since SetText would otherwise show a lesson page in
// place of the briefing. It also expects a slot with at least one page, which ShowText has checked
// for the current mission.
void Tutorial::ShowBriefing(int level) {
    lvl = level;
    part = 0;
    SetText();
    missionLabel->text = "Mission " + std::to_string(level);
}

// A tap while can_click is false is dropped, not kept for later. The lesson's eight pages are
// parts 0 to 7, so the eighth tap makes part 8, ends the lesson and opens the briefing at part 0.
// The next tap makes part 1, past its only page, and closes the panel.
void Tutorial::Click() {
    if (!can_click) return;
    ++part;
    if (part < static_cast<int>(parts[lvl].size())) {
        SetText();
        return;
    }
    if (first_time) {
        // Ended before the briefing is shown: this clears first_time, by which SetText tells the
        // two apart.
        EndLesson();
        ShowBriefing(StaticData::CurrentLevel);
        return;
    }
    CloseAndResume();
}

// Fills in the lever's side when the page is shown, not at Init, so it fits the layout on screen
// at that moment. Only the first placeholder in a page is replaced; the 6 is the length of
// "{side}" and has to change with it.
std::string Tutorial::Worded(int step) const {
    std::string text = parts[0][static_cast<size_t>(step)];
    const size_t at = text.find("{side}");
    if (at != std::string::npos) text.replace(at, 6, MarkedSide(step));
    return text;
}

// Of the marked control of the layout on screen.
std::string Tutorial::MarkedSide(int step) const {
    // Checked before indexing lesson_marks, which has its own length, separate from the number of
    // lesson pages.
    if (step < 0 || step >= kLessonSteps) return "";
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    // The first mark whose target is visible decides. The target's visibility is tested, not the
    // mark's, because SetText words the page before it turns on that step's marks.
    for (const auto& mark : lesson_marks[static_cast<size_t>(step)]) {
        const auto* frame = mark ? mark->GetComponent<LessonMark>() : nullptr;
        if (!frame || !frame->target || !frame->target->gameObject()->activeInHierarchy()) continue;
        const platform::Rect shown = frame->target->ScreenRect(w, h);
        // Judged by the centre of the control: on a screen 1000 wide, one at x 400 and 120 wide
        // has its centre at 460, so it is on the left. A centre exactly in the middle counts as
        // right.
        return shown.x + 0.5f * shown.width < 0.5f * w ? "left" : "right";
    }
    // With no visible target the sentence still reads well: "turn up the power lever".
    return "power";
}

// Jumps from any lesson page to the briefing and marks the lesson as taught, just as finishing it
// does. Outside the lesson it does nothing, so it cannot close a briefing.
void Tutorial::Skip() {
    if (!first_time || !can_click) return;
    EndLesson();
    ShowBriefing(StaticData::CurrentLevel);
}

// Draws the page that first_time, lvl and part point at; callers set these first. The label must
// be bound, while the two buttons may be absent.
void Tutorial::SetText() {
    label->text = first_time ? Worded(part) : parts[lvl][part];
    if (buttonLabel) buttonLabel->text = first_time ? "NEXT" : "START";
    // Offered on the opening lesson page only; every later page, the briefing included, hides it
    // again.
    if (skip_button) skip_button->SetActive(first_time && part == 0);
    if (!first_time) return;
    ShowMarks(part);
    // Comes last, so listeners find the step's text and marks already in place. Steps count from
    // 0, and the end of the lesson is not announced here.
    OnLessonStep(part);
}

// Taught once: later runs go straight to their briefing.
void Tutorial::EndLesson() {
    first_time = false;
    // No step has the number -1, so this hides every mark and the layer that holds them.
    ShowMarks(-1);
    Lift(0.0f);
    StaticData::first_time = false;
    // Saved after the flag is cleared; the other way round the lesson would come back on the next
    // launch.
    StaticData::Save();
}

// Goes through all steps, not just the new one, so the marks of the previous step go off in the
// same pass. Empty mark slots are skipped.
void Tutorial::ShowMarks(int step) {
    if (lesson_layer) lesson_layer->SetActive(step >= 0);
    for (int i = 0; i < kLessonSteps; ++i)
        for (const auto& mark : lesson_marks[static_cast<size_t>(i)])
            if (mark) mark->SetActive(i == step);
}

// Sets the height outright instead of adding to it, so Lift(0) undoes any earlier lift. The
// horizontal offset is reset to 0 as well.
void Tutorial::Lift(float y) {
    if (auto* rect = GetComponent<platform::RectTransform>()) rect->anchoredPosition = {0.0f, y};
}

// The common way out, taken also when there was nothing to show, because the run waits for Resume
// in either case. MainController::Instance must therefore be set by the time ShowText runs.
void Tutorial::CloseAndResume() {
    // Closing in mid-lesson counts as having taught it, and keeps its marks from staying on after
    // the panel is gone. A normal close arrives here with the flag already cleared.
    if (first_time) EndLesson();
    gameObject()->SetActive(false);
    MainController::Instance->Resume();
}
