#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/pools/resources_database.h"
#include "foundation/timers/unique_coroutine.h"
#include "progression/tutorial/companion/companion_model.h"
#include "ui/lazy_view.h"
#include "ui/world/canvas_sorting_order.h"

namespace Fennowick
{

/// A speech bubble. It is authored active, and hides itself when it is created.
class BaseTutorialCompanionUIView : public Component
{
public:
    Event<> OnClick;

    static void Describe(auto& fields, auto& self)
    {
        fields("body", self.body)("animator", self.animator)("nextButton", self.nextButton);
        fields("sortingOrder", self.sortingOrder)("dialogueEndIndicator", self.dialogueEndIndicator);
    }

    /// False from the moment it is dismissed, although it may still be on its way out.
    bool Showing() const { return showing; }
    Text& Body() const { return *body; }
    CanvasId SortingOrder() const { return sortingOrder->CanvasId(); }

    virtual void Show(CompanionAnchor anchor);
    void Dismiss(bool instantDismiss);
    virtual void UpdateSpeech(const CompanionSpeech& speech) { body->SetText(speech.Body); }
    void SetDialogueEndIndicatorActive(bool active);

protected:
    void WhenCreated() override;
    void Forward(Button& button);

    Handle<Text> body;
    Handle<Animator> animator;
    /// May be absent.
    Handle<Node> dialogueEndIndicator;

private:
    Routine Exit();

    Handle<Button> nextButton;
    Handle<YieldingCanvasSortingOrder> sortingOrder;
    UniqueCoroutine dismissRoutine{*this};
    bool showing = false;
};

/// Ovric at full size, under his name. A tap anywhere on the screen goes to him.
class TutorialCompanionBigUIView final : public BaseTutorialCompanionUIView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        BaseTutorialCompanionUIView::Describe(fields, self);
        fields("title", self.title);
    }

    void UpdateSpeech(const CompanionSpeech& speech) override;

private:
    Handle<Text> title;
};

/// A portrait with a bubble beside it, for one side of the screen.
class SmallCompanionUI : public Component
{
public:
    Handle<Button> NextButton;
    Handle<Text> BodyText;
    Handle<Engine::Animator> Animator;
    Handle<Node> EndIndicator;

    static void Describe(auto& fields, auto& self)
    {
        fields("nextButton", self.NextButton)("bodyText", self.BodyText)("animator", self.Animator)("endIndicator",
                                                                                                    self.EndIndicator);
    }
};

class SmallCustomCompanionUI final : public SmallCompanionUI
{
public:
    Handle<Image> Character;

    static void Describe(auto& fields, auto& self)
    {
        SmallCompanionUI::Describe(fields, self);
        fields("character", self.Character);
    }
};

/// A remark from the side, during which the game stays usable.
class TutorialCompanionSmallUIView : public BaseTutorialCompanionUIView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        BaseTutorialCompanionUIView::Describe(fields, self);
        fields("leftCompanion", self.leftCompanion)("rightCompanion", self.rightCompanion)("pivots", self.pivots);
    }

    void Show(CompanionAnchor anchor) override;

protected:
    static bool IsLeft(CompanionAnchor anchor) { return anchor <= CompanionAnchor::BotLeft; }
    void WhenCreated() override;

private:
    Handle<SmallCompanionUI> leftCompanion, rightCompanion;
    /// One for each anchor, in its order.
    std::vector<Handle<Node>> pivots;
};

/// The same from somebody in the crowd, who may be cross.
class TutorialCompanionSmallCustomUIView final : public TutorialCompanionSmallUIView
{
public:
    static void Describe(auto& fields, auto& self)
    {
        TutorialCompanionSmallUIView::Describe(fields, self);
        fields("companionUILeft", self.companionUILeft)("companionAngryUILeft", self.companionAngryUILeft);
        fields("companionUIRight", self.companionUIRight)("companionAngryUIRight", self.companionAngryUIRight);
    }

    void Show(CompanionAnchor) override { throw NotSupportedError("A custom bubble must be told its mood."); }
    void Show(CompanionAnchor anchor, bool angry);

private:
    Handle<Image> companionUILeft, companionUIRight, companionAngryUILeft, companionAngryUIRight;
};

/// The faces of the custom bubble. Each has a scowl that is laid over it.
struct CompanionCharactersSpriteDatabase : ResourcesDatabase<CompanionCharactersSpriteDatabase>
{
    std::vector<Sprite> CompanionSprites;
    std::vector<Sprite> CompanionAngrySprites;

    Sprite GetRandom() const { return GetRandomAngry().first; }
    /// A portrait and its scowl.
    std::pair<Sprite, Sprite> GetRandomAngry() const;

    static void Describe(auto& fields, auto& self)
    {
        fields("companionSprites", self.CompanionSprites)("companionAngrySprites", self.CompanionAngrySprites);
    }
};

/// The three views live in one template, which is instantiated when the first of them is needed.
class TutorialCompanionViewFactory
{
public:
    static constexpr const char* PATH = "TutorialCompanion";

    template <class View>
    LazyView<View> CreateLazy() const
    {
        // By its exact class, because the custom view is a small view too.
        return LazyView<View>([root = existingPrefab] {
            for (View* view : root.Value()->template GetComponentsInChildren<View>(Search::IncludeInactive))
                if (typeid(*view) == typeid(View))
                    return Handle<View>(view);
            throw InvalidOperationError("The companion has no " + ShortTypeName(typeid(View)));
        });
    }

private:
    LazyView<Node> existingPrefab{[] { return Handle<Node>(Template(PATH).Instantiate()); }};
};

}
