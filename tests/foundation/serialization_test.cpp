/*
 * Checks that text from outside, such as JSON, CSV, version strings and encrypted base64, either
 * becomes the expected values or is refused with one of the engine's own errors. The shapes and
 * the price row are small records for the readers to fill in. Tests that provide resources or
 * expect logged errors run on the EngineTest fixture, the others stand alone. The last test feeds
 * damaged samples to several of these readers and accepts a refusal as readily as a result.
 */
#include "engine/resources/resources.h"
#include "foundation/cryptography/md5_hash.h"
#include "foundation/csv/csv.h"
#include "foundation/serialization/converters.h"
#include "foundation/serialization/serializable.h"
#include "foundation/serialization/type_hints.h"
#include "foundation/settings/framework_settings.h"
#include "foundation/threading/main_thread.h"
#include "foundation/versions/version_info.h"
#include "support/engine_test.h"

#include <random>

using namespace Velmora;
using namespace Velmora::Cryptography;
using namespace Velmora::Serialization;

namespace Shapes
{
struct Shape
{
    virtual ~Shape() = default;
    static void Describe(auto&, auto&) {}
};

struct Circle : Shape
{
    int Radius = 0;
    static void Describe(auto& fields, auto& self) { fields("radius", self.Radius); }
};

// Missing from the codec's list below, so it can be neither read by its hint nor written. A new
// shape has to be named in that list first.
struct Unlisted : Shape
{
};
}

template <>
struct Engine::Codec<std::shared_ptr<Shapes::Shape>> : HintedCodec<Shapes::Shape, Shapes::Shape, Shapes::Circle>
{
};

namespace
{
using Readers = EngineTest;
// Thirty-two characters give the 256 bits of an AES-256 key. The fixed ciphertext further down was
// made for this key, so the two have to change together.
const std::string Key = "0123456789abcdefghijklmnopqrstuv";

TEST(TypeHints, BuildOnlyTheListedRecords)
{
    using Held = std::shared_ptr<Shapes::Shape>;
    // The namespace and the module in this hint differ from those written back, so the match rests
    // on the bare name Circle.
    const auto read = FromJson<Held>(R"({"$type":"Older.Namespace.Circle, OlderModule","radius":3})");
    EXPECT_EQ(ToJson(read), R"({"$type":"Shapes.Circle, Harbourdale","radius":3})");
    EXPECT_EQ(ToJson(FromJson<Held>("{}")), "{}");
    EXPECT_EQ(FromJson<Held>("null"), nullptr);
    for (const char* text : {R"({"$type":"Shapes.Unlisted, Harbourdale"})", R"({"$type":7})", R"({"$type":""})", "[]"})
        EXPECT_THROW(FromJson<Held>(text), FormatError) << text;
    EXPECT_THROW(ToJson(Held(std::make_shared<Shapes::Unlisted>())), NotSupportedError);
}

TEST(Converters, KeepTheirStoredShapes)
{
    using Table = SerializableDictionary<std::string, int>;
    const char* table = R"({"keys":["B","a"],"values":[1,2]})";
    EXPECT_EQ(ToJson(FromJson<Table>(table)), table);
    EXPECT_THROW(FromJson<Table>(R"({"keys":["a","a"],"values":[1,2]})"), FormatError);
    EXPECT_THROW(FromJson<Table>(R"({"keys":["a"],"values":[]})"), FormatError);
    EXPECT_EQ(FromJson<SerializableDateTime>(ToJson(SerializableDateTime(DateTime::UnixEpoch))).Value.ToIsoString(),
              "1970-01-01T00:00:00Z");

    Quaternion rotation;
    // Compared as angles, since a quaternion and its negative are the same rotation, and with a
    // tolerance for rounding.
    QuaternionConverter::Read(QuaternionConverter::Write(FromEuler({10, 20, 30})), rotation);
    EXPECT_LT(glm::length(ToEuler(rotation) - Vector3(10, 20, 30)), 0.01f);
}

TEST_F(Readers, Versions)
{
    // Parts compare as numbers: 9 is below 10, though as text "1.9" would come after "1.10".
    // Blanks, a plus sign and a fourth part are tolerated.
    EXPECT_LT(SemanticVersion("1.9.0"), SemanticVersion(" 1 .+10.0.junk"));
    EXPECT_EQ(SemanticVersion(""), FromJson<SemanticVersion>("null"));
    EXPECT_EQ(ToJson(SemanticVersion(1, 12, 6)), "\"1.12.6\"");
    EXPECT_THROW(FromJson<SemanticVersion>("1"), FormatError);
    for (const std::string text : {"1.2", "v1.2.3", "1.2.3-beta", "1..3", "1.2.99999999999"})
        EXPECT_THAT([&] { SemanticVersion{text}; },
                    testing::ThrowsMessage<FormatError>("Invalid version format. " + text));

    // Asked before the manifest is provided; the later call finds it, so an absence is not
    // remembered.
    EXPECT_EQ(CloudBuildMetadataInfo::GetMetadata(), std::nullopt);
    Resources::Provide("GameData/VersionInfo.json", R"({"buildNumber": "77b"})");
    Resources::Provide("GameData/BuildManifest.json", R"({"branch": "main", "Agent": "7"})");
    EXPECT_EQ(VersionInfo::LoadVersionInfo().BuildNumber, "77b");
    EXPECT_EQ(CloudBuildMetadataInfo::GetMetadata(), "branch: main\nAgent: 7");
}

// The defaults differ from what a missing cell writes, which lets the test tell a cell left alone
// from one that was overwritten.
struct PriceRow
{
    int Price = 9;
    std::string Name = "unset";
    CryptographerType Kind = CryptographerType::None;

    static void DescribeColumns(auto& columns, auto& self) { columns(0, self.Price)(1, self.Name)(2, self.Kind); }
};

TEST_F(Readers, TablesSkipHeadersAndBadCells)
{
    ExpectLogError("Failed to parse abc to int");
    const auto rows = CSVParser::Parse<PriceRow>("price,name\r\nint,text\r\n1, Tea,None\r\n\r\nabc\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].Price, rows[0].Name, rows[0].Kind), std::tuple(1, " Tea", CryptographerType::None));
    // The text abc is logged and leaves Price at 9, while the cells that this row lacks are still
    // written: an empty Name, and AES for Kind.
    EXPECT_EQ(std::tie(rows[1].Price, rows[1].Name, rows[1].Kind), std::tuple(9, "", CryptographerType::AES));
    EXPECT_TRUE(CSVParser::Parse<PriceRow>("only,one header").empty());
    EXPECT_THROW(CSVParser::Parse<PriceRow>("a\nb\n99999999999"), OverflowError);
    EXPECT_THROW(CSVParser::Parse<PriceRow>("a\nb\n1,x,aes"), ArgumentError);
    EXPECT_EQ(CSV::Read("a,,b\nc").ToString(), "a,,b,c,");

    Resources::Provide("tables/Prices.csv", "price,name\nint,text\n3,Jam\n");
    EXPECT_EQ(CSVParser::ParseFromResources<PriceRow>("tables/Prices").at(0).Name, "Jam");
    EXPECT_THROW(CSV::ReadFromResources("tables/Absent"), KeyNotFoundError);
}

TEST(Cryptographer, RoundTripsWithAFreshVector)
{
    AESCryptographer cipher(Key);
    for (const std::string text : {"", "sixteen bytes ok", "港の町"})
    {
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
        EXPECT_NE(cipher.Encrypt(text), cipher.Encrypt(text));
    }
    // The vector takes 16 bytes, and padding adds a whole block even to an empty text: 16 + 16 =
    // 32.
    EXPECT_EQ(FromBase64(cipher.Encrypt("")).size(), 32u);
    // Made by `openssl enc -aes-256-cbc` with a vector of zeros.
    EXPECT_EQ(cipher.Decrypt("AAAAAAAAAAAAAAAAAAAAAHnZqxj5DlNo3ZYOymunSds="), "harbour");
    EXPECT_THROW(AESCryptographer(std::string(32, 'x')).Decrypt("AAAAAAAAAAAAAAAAAAAAAHnZqxj5DlNo3ZYOymunSds="),
                 CryptographicError);
    EXPECT_THROW(AESCryptographer("").Encrypt("no key"), CryptographicError);
    for (const char* text : {"A", "A===", "AA=A", "====", "AAA*"})
        EXPECT_THROW(cipher.Decrypt(text), FormatError) << text;
    EXPECT_EQ(MD5Hash::GetMD5Hash(std::vector{1, 2}), "95QI5cqZjNU/r0SvMebrRQ==");
}

TEST_F(Readers, EncryptedSettingsAreReadWithTheBuildsKey)
{
    MainThread::Initialize();
    Resources::Provide("tables/Settings/VelmoraFrameworkSettings.yaml",
                       "remoteSettingsPath: Sealed/\ncryptographerSettings: {key: " + Key + "}");
    // Sealed/ from the settings, the name shop and .json make up the path; the content is
    // encrypted with the key that the same settings hold.
    Resources::Provide("Sealed/shop.json", AESCryptographer(Key).Encrypt("{}"));
    EXPECT_EQ(Framework::RemoteSettings::LoadRemoteSettings("shop"), "{}");
    EXPECT_EQ(Finish(Framework::RemoteSettings::LoadAllRemoteSettings()).value().at("shop"), "{}");
    EXPECT_THROW(Framework::RemoteSettings::LoadRemoteSettings("absent"), KeyNotFoundError);
}

TEST_F(Readers, MangledTextsFailWithOurOwnErrorsOnly)
{
    ExpectLogError("Failed to parse");
    const std::pair<std::string, std::function<void(const std::string&)>> readers[] = {
        {"-1.5E+12", [](const auto& text) { Number::Parse(text).ToString(); }},
        {"1.20.10", [](const auto& text) { SemanticVersion{text}; }},
        {"2026-07-01T07:30:00.25+02:00", [](const auto& text) { DateTime::Parse(text); }},
        {"-10675199.02:48:05.4775808", [](const auto& text) { TimeSpan::Parse(text); }},
        {"a\nb\n12,x,AES", [](const auto& text) { CSVParser::Parse<PriceRow>(text); }},
        {AESCryptographer(Key).Encrypt("x"), [](const auto& text) { AESCryptographer(Key).Decrypt(text); }},
        {R"({"$type":"Circle","radius":3})", [](const auto& text) { FromJson<std::shared_ptr<Shapes::Shape>>(text); }},
    };
    // Characters that mean something to these formats, a byte that UTF-8 never uses and a NUL,
    // which is appended by itself because it would end the literal.
    const std::string alphabet = std::string("09E+-.,:=\"[{\n\xff") + '\0';
    std::mt19937 random(1);
    int refused = 0;
    for (const auto& [sample, read] : readers)
        for (int i = 0; i < 300; ++i)
        {
            std::string text = sample;
            // Six of the 300 rounds, at 0, 50 and so on to 250, insert 100,000 copies of one
            // character; the others insert none to three.
            const std::size_t count = i % 50 == 0 ? 100'000 : random() % 4;
            text.replace(random() % text.size(), random() % 3, count, alphabet[random() % alphabet.size()]);
            // Only Error is caught: any other exception leaves the test body and fails it.
            try
            {
                read(text);
            }
            catch (const Error&)
            {
                ++refused; // a refusal is an answer; a crash or a hang is not
            }
        }
    // Out of 7 x 300 = 2100 reads, which shows that the damage does reach the refusals.
    EXPECT_GT(refused, 300);
}
}
