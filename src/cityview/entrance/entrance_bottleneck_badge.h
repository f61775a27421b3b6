#pragma once

#include "engine/scene/node.h"
#include "ui/lazy_view.h"

namespace Fennowick
{

class ButtonBehaviourUI;
class IMapEntranceModel;

/// The HUD's warning that the entrance is turning guests away. One badge serves every city of the session.
class EntranceBottleneckBadgeUIView : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self) { fields("button", self.button); }

    void Enable() { GetNode().SetActive(true); }
    void Disable() { GetNode().SetActive(false); }

private:
    void WhenCreated() override;

    Handle<ButtonBehaviourUI> button;
};

/// Shows the badge from each detection of a bottleneck until its end; a tap on it opens the entrance's panel.
class EntranceBottleneckBadgeUIController : public Disposable
{
public:
    EntranceBottleneckBadgeUIController(IMapEntranceModel& model, LazyView<EntranceBottleneckBadgeUIView> view);

private:
    void Show();
    void Hide();

    IMapEntranceModel& model;
    LazyView<EntranceBottleneckBadgeUIView> view;
    bool listening = false;
};

}
