#pragma once
// The check-up's result card. Open ticks the finished checks one by one (0.3 s apart, in the
// order measuring, heart, bandage, eyes, nose, temperature), pops the grade's star 0.2 s after
// the last, runs the reward 0.3 s after the star (set "reward"), stays opening until 1 s after
// the star and asks the place for the next pet 3.5 s after it (set "continue"). Gold for all six
// checks, silver for four or five, bronze for fewer. Opening it again for the same pet pops only
// what is not shown yet and runs the reward again.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PetController;

namespace Checkup {

class CheckupLocation;

class Clipboard : public engine::Component {
public:
    enum class Grade { None, Bronze, Silver, Gold };

    engine::Ref<CheckupLocation> _location;
    engine::Ref<engine::GameObject> _goldStar, _silverStar, _bronzeStar;
    engine::Ref<engine::GameObject> _eyeCheckmark, _temperatureCheckmark, _heartCheckmark, _noseCheckmark, _measureCheckmark,
        _bandaidCheckmark;

    bool IsOpening() const { return _isOpening; }
    void SetIsOpening(bool opening) { _isOpening = opening; }
    Grade LastGrade() const { return _grade; }
    int Checks() const { return _checks; }
    static const char* GradeName(Grade grade);
    static Grade GradeFor(int checks);

    void Open(bool eyeFinished, bool temperatureFinished, bool noseFinished, bool heartFinished, bool measuringFinished,
              bool bandaidFinished, PetController* pet);
    void Reset();
    void PopCheckmarkIn(engine::GameObject* checkmark, float wait);
    void PopStarIn(engine::GameObject* star, float wait);

private:
    void Reward(Grade grade, const std::string& petId);

    bool _isOpening = false;
    Grade _grade = Grade::None;
    int _checks = 0;
};

}  // namespace Checkup
