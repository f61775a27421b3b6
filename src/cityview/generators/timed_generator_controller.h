#pragma once

#include "city/generators/timed_generator_model.h"
#include "cityview/generators/timed_generator_view.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class ISoundEffectsModel;

/// Binds a timed generator to its stall: a tap collects a waiting reward. The stall ends with the model.
class TimedGeneratorController : public Disposable
{
public:
    TimedGeneratorController(TimedGeneratorModel& model, TimedGeneratorView& view, ISoundEffectsModel& audioModel);

private:
    void WhenDisposed() override;
    void ShowCollected(const AbsoluteCurrency& reward);

    TimedGeneratorModel& model;
    Handle<TimedGeneratorView> view;
    LazyView<TimedGeneratorUIView> ui;
    ISoundEffectsModel& audioModel;
};

}
