#pragma once

#include "engine/scene/node.h"
#include "ui/tags/ui_tag_manager.h"

namespace Fennowick
{

/// A component that follows its tags from its creation to its destruction. A subclass that overrides either hook calls
/// this one too.
class BaseTaggedUI : public Component, public ITaggedUI
{
public:
    void SetActive(bool active) override { GetNode().SetActive(active); }

protected:
    void WhenCreated() override { SubscribeSelf(); }
    void WhenDestroyed() override { UnsubscribeSelf(); }
};

}
