#include "engine/resources/resources.h"
#include "support/engine_test.h"

using namespace Engine;

namespace
{

class Expander : public EngineTest
{
protected:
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
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Expand(fmt::format("let: {{n: 3, p: [10, 20], word: b}}\nv: {}", text)),
                  fmt::format("{{\"v\":{}}}", expected));
}

TEST_F(Expander, IncludesTakeParametersAndOverrides)
{
    EXPECT_EQ(Expand("use: Test/Post\nwith: {x: 5}\nPaint: {red: 2}\nchildren: [{name: Base}]\ninto: {Cap: {size: 3}}"),
              R"({"at":5,"Paint":{"red":2,"blue":1},"children":[{"name":"Cap","size":3},{"name":"Base"}]})");
}

TEST_F(Expander, RepeatsPiecesAndConditions)
{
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
        subscriptions += request.OnCompleted.Subscribe([&] { finished += "[" + request.GetTemplate().Path() + "]"; });
    }
    requests[1]->Cancel();
    EXPECT_EQ(finished, "");
    StepFrames();
    EXPECT_EQ(finished, "[Test/A][]");
}
