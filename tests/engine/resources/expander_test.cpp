/*
 * Expands YAML content with parameters, formulas, includes and repeats, and compares the result as
 * JSON text. The fixture provides a shared piece, Test/Post, and the text under test as Test/Main,
 * then loads the latter through Resources. Later tests turn to the life of loaded content:
 * requests that complete on a following frame, content released and read again, and files that are
 * dropped once something has been built from them.
 */
#include "engine/render/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

using namespace Engine;

namespace
{

// Describe ties the YAML key to the member, and its auto parameters let any kind of field visitor
// be passed in.
struct SizeTable
{
    int Size = 0;
    static void Describe(auto& fields, auto& self) { fields("size", self.Size); }
};

class Expander : public EngineTest
{
protected:
    // Both files are provided anew on each call, and a test may call this many times with other
    // texts under the same name. Post's tag is null by default, and a null field is left out of
    // the JSON, which is why no expected text mentions it.
    static std::string Expand(const std::string& text)
    {
        Resources::Provide("tables/Test/Post.yaml", "params: {x: 1, tag: ~}\nat: $x\ntag: $tag\n"
                                                    "Paint: {red: 1, blue: 1}\nchildren: [{name: Cap, size: 1}]");
        Resources::Provide("tables/Test/Main.yaml", text);
        return Resources::LoadContent("tables", "Test/Main").ToJson();
    }
};

}

TEST_F(Expander, FormulasAndTexts)
{
    // Unquoted text with an operator is worked out, while quoted text only has its names filled
    // in, unless it starts with an equals sign. A slash between names without spaces stays text.
    // Numbers divide with fractions, subtraction runs from the left (3 - 1 - 1 = 1), and sin takes
    // degrees: 8 * sin(30) = 4. The y and 0 of p are its second and first items.
    const std::pair<const char*, const char*> cases[] = {{"$n * 2 + 1", "7"},
                                                         {"-$n / 2", "-1.5"},
                                                         {"($n + 1) % 3", "1"},
                                                         {"$p.y + $p.0", "30"},
                                                         {"$p", "[10,20]"},
                                                         {"round(sin($n * 10) * 8)", "4"},
                                                         {"A$n", "\"A3\""},
                                                         {"$word/$word", "\"b/b\""},
                                                         {"Guests/$word/Hat", "\"Guests/b/Hat\""},
                                                         {"x${n + 1}", "\"x4\""},
                                                         {"\"$n + 1\"", "\"3 + 1\""},
                                                         {"\"=$n > 2 ? 'big' : 'small'\"", "\"big\""},
                                                         {"pick($p, $n)", "20"},
                                                         {"$$5", "\"$5\""},
                                                         {"\"12\"", "\"12\""},
                                                         {"$n - 1 - 1", "1"},
                                                         {"$word == 'b' && !false", "true"}};
    // Doubled braces are fmt's way to write single ones. The let block defines names only and
    // leaves nothing in the result.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Expand(fmt::format("let: {{n: 3, p: [10, 20], word: b}}\nv: {}", text)),
                  fmt::format("{{\"v\":{}}}", expected));
}

TEST_F(Expander, IncludesTakeParametersAndOverrides)
{
    // Paint is merged key by key, so blue survives. The new child is appended after the included
    // ones, and into finds a child by its name to change it in place.
    EXPECT_EQ(Expand("use: Test/Post\nwith: {x: 5}\nPaint: {red: 2}\nchildren: [{name: Base}]\ninto: {Cap: {size: 3}}"),
              R"({"at":5,"Paint":{"red":2,"blue":1},"children":[{"name":"Cap","size":3},{"name":"Base"}]})");
}

TEST_F(Expander, RepeatsPiecesAndConditions)
{
    // The index i runs 0, 1, 2 and the condition drops 1, so n is 1 and then 3. A piece with items
    // puts them straight into the surrounding list, not in a list of their own. The index of an
    // each is its variable's name with _i added.
    EXPECT_EQ(Expand(R"(
define:
  pair: {params: {n: 0}, items: [$n, -$n]}
list:
  - {repeat: 3, if: $i != 1, use: pair, with: {n: $i + 1}}
  - {each: [a, b], as: word, name: $word$word_i}
)"),
              R"({"list":[1,-1,3,-3,{"name":"a0"},{"name":"b1"}]})");
}

TEST_F(Expander, MistakesNameTheirPlace)
{
    for (const char* text : {"v: $missing", "use: Test/Nothing", "use: Test/Main", "{use: Test/Post, with: {y: 1}}",
                             "{use: Test/Post, into: {Hat: {}}}", "v: =1 +", "{a: 1, a: 2}", "v: [1"})
        EXPECT_THAT([&] { Expand(text); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("tables/Test/Main.yaml:1")))
            << text;
}

TEST_F(Expander, AsynchronousLoadsFinishLaterInOrderUnlessCancelled)
{
    Resources::Provide("templates/Test/A.yaml", "name: A");
    std::string finished;
    Subscriptions subscriptions;
    std::vector<std::shared_ptr<ResourceRequest>> requests;
    for (const char* path : {"Test/A", "Test/A", "Test/Missing"})
    {
        ResourceRequest& request = *requests.emplace_back(Resources::LoadTemplateAsync(path));
        // The handler refers to the request itself, which the vector's shared pointer keeps alive,
        // so the vector may grow.
        subscriptions += request.OnCompleted.Subscribe([&] { finished += "[" + request.GetTemplate().Path() + "]"; });
    }
    // The first request for the same path must still complete.
    requests[1]->Cancel();
    EXPECT_EQ(finished, "");
    StepFrames();
    // The missing template completes too, with an empty path, and the cancelled request adds
    // nothing.
    EXPECT_EQ(finished, "[Test/A][]");
}

TEST_F(Expander, ReleasedContentIsReadAgainWhole)
{
    const std::string first = Expand("use: Test/Post\nwith: {x: 5}\nlet: {n: 2}\nv: $n * 3");
    ASSERT_TRUE(Resources::IsHeld("tables", "Test/Main"));
    Resources::Release("tables", "Test/Main");
    // The included file is released as well, so that the second load has to read both.
    Resources::Release("tables", "Test/Post");
    EXPECT_FALSE(Resources::IsHeld("tables", "Test/Main"));
    EXPECT_EQ(Resources::LoadContent("tables", "Test/Main").ToJson(), first);
    // Parameters can be given in the path, and content loaded this way is held and released under
    // the whole path, parameters included.
    EXPECT_EQ(Resources::LoadContent("tables", "Test/Post?x=7").ToJson(),
              R"({"at":7,"Paint":{"red":1,"blue":1},"children":[{"name":"Cap","size":1}]})");
    Resources::Release("tables", "Test/Post?x=7");
    EXPECT_FALSE(Resources::IsHeld("tables", "Test/Post?x=7"));
    // Releasing what was never loaded must pass without an error.
    Resources::Release("tables", "Test/Never");
}

// What is built once from its file keeps no copy of the file: a table, a model and a scene. A template is built again
// and again, and stays.
TEST_F(Expander, WhatIsBuiltOnceKeepsNoContent)
{
    Resources::Provide("tables/Test/Sizes.yaml", "size: 4");
    Resources::Provide("models/Test/Block.yaml", "box: [1, 1, 1]");
    Resources::Provide("models/Test/Pair.yaml", "parts: [{model: Test/Block}, {model: Test/Block, at: [2, 0, 0]}]");
    Resources::Provide("scenes/Test/Yard.yaml", "children: [{name: Shed, MeshRenderer: {model: Test/Pair}}]");
    Resources::Provide("templates/Test/Crate.yaml", "name: Crate");

    Resources::LoadTableAsync("Test/Sizes");
    StepFrames();
    ASSERT_NE(Resources::LoadTable<SizeTable>("Test/Sizes"), nullptr);
    EXPECT_EQ(Resources::LoadTable<SizeTable>("Test/Sizes")->Size, 4);
    EXPECT_FALSE(Resources::IsHeld("tables", "Test/Sizes"));
    // The table is already built, and asking for it again must not bring its content back.
    Resources::LoadTableAsync("Test/Sizes");
    StepFrames();
    EXPECT_FALSE(Resources::IsHeld("tables", "Test/Sizes"));

    const auto scene = Scenes::LoadAsync("Test/Yard");
    StepFrames(2);
    ASSERT_TRUE(scene->IsDone());
    EXPECT_NE(Scenes::FindNode("Shed"), nullptr);
    EXPECT_FALSE(Resources::IsHeld("scenes", "Test/Yard"));
    EXPECT_EQ(Models::FilesInMemory(), 0u);
    // A model that is merged after the load reads its files again, which stay until the next scene.
    EXPECT_EQ(Models::Build(Value::Object({{"model", "Test/Pair"}, {"opacity", 0.5}}))->TriangleCount(), 24);
    // Two files for two boxes of 12 triangles each: Block is used twice but counted once.
    EXPECT_EQ(Models::FilesInMemory(), 2u);
    EXPECT_FALSE(Resources::IsHeld("models", "Test/Pair"));
    EXPECT_FALSE(Resources::IsHeld("models", "Test/Block"));
    Scenes::LoadAsync("Test/Yard");
    StepFrames(2);
    EXPECT_EQ(Models::FilesInMemory(), 0u);

    // Unlike the table, models and scene above, the template's content must still be held after it
    // is used.
    Template("Test/Crate").Instantiate();
    EXPECT_TRUE(Resources::IsHeld("templates", "Test/Crate"));
}
