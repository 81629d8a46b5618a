#include "analysis/language_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/letter_tally.h"
#include "tests/support/named_rows.h"

namespace tallywick {
namespace {

using testing_rows::PrintTo;

LetterCounts64 CountsOf(std::u16string_view text) {
    return Widened(TallyLetters(text, [](std::int32_t) {}));
}

// The letters of a profile from the most expected down, as capitals.
std::string MostExpectedFirst(const LanguageProfile& profile) {
    std::string letters;
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        letters += static_cast<char>('A' + letter - 1);
    }
    std::stable_sort(letters.begin(), letters.end(), [&](char a, char b) {
        return profile.shares[a - 'A' + 1] > profile.shares[b - 'A' + 1];
    });
    return letters;
}

TEST(LanguageProfiles, EachSumsTo100OverAToZAndNamesItsSource) {
    ASSERT_EQ(LanguageProfiles().size(), 8u);
    for (const LanguageProfile& profile : LanguageProfiles()) {
        double total = 0;
        for (int letter = 1; letter <= kLetterCount; ++letter) {
            EXPECT_GT(profile.shares[letter], 0) << profile.name << " letter " << letter;
            total += profile.shares[letter];
        }
        EXPECT_NEAR(total, 100.0, 1e-9) << profile.name;
        EXPECT_GT(profile.source.size(), 20u) << profile.name;
    }
}

// A transposed row or a figure typed into the wrong column shows here: each
// language's three most frequent letters are well known.
TEST(LanguageProfiles, EachLeadsWithItsLanguagesMostFrequentLetters) {
    const std::pair<std::string_view, std::string_view> leaders[] = {
        {"English", "ETA"},    {"French", "ESA"},  {"German", "ENI"}, {"Spanish", "EAO"},
        {"Portuguese", "AEO"}, {"Italian", "EAI"}, {"Dutch", "ENA"},  {"Swedish", "EAN"}};
    ASSERT_EQ(LanguageProfiles().size(), std::size(leaders));
    for (std::size_t at = 0; at < std::size(leaders); ++at) {
        const LanguageProfile& profile = LanguageProfiles()[at];
        EXPECT_EQ(profile.name, leaders[at].first);
        EXPECT_EQ(MostExpectedFirst(profile).substr(0, 3), leaders[at].second) << profile.name;
    }
}

TEST(ChiSquared, MatchesTheSumWorkedByHand) {
    // 10 letters against 50% A, 25% B, 25% C: expected 5, 2.5, 2.5.
    // (6-5)^2/5 + (2-2.5)^2/2.5 + (2-2.5)^2/2.5 = 0.2 + 0.1 + 0.1.
    LetterShares abc{};
    abc[1] = 50;
    abc[2] = 25;
    abc[3] = 25;
    LetterCounts64 counts{};
    counts[1] = 6;
    counts[2] = 2;
    counts[3] = 2;
    counts[kMiscIndex] = 40;  // misc characters take no part
    EXPECT_NEAR(ChiSquared(counts, abc), 0.4, 1e-12);

    // 26 letters all A against an even spread: 25^2/1 + 25 * 1^2/1.
    LetterShares even{};
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        even[letter] = 100.0 / 26;
    }
    LetterCounts64 allA{};
    allA[1] = 26;
    EXPECT_NEAR(ChiSquared(allA, even), 650.0, 1e-9);

    counts[4] = 1;  // a D that the shares never expect
    EXPECT_TRUE(std::isinf(ChiSquared(counts, abc)));
    EXPECT_EQ(ChiSquared(LetterCounts64{}, abc), 0.0);
}

TEST(ClosestLanguage, NeedsAHundredLetters) {
    const std::u16string ninetyNine(99, u'e');
    EXPECT_FALSE(ClosestLanguage(CountsOf(ninetyNine + u" !?")).has_value());
    EXPECT_TRUE(ClosestLanguage(CountsOf(ninetyNine + u"t")).has_value());
}

struct ParagraphCase {
    const char* name;
    std::u16string_view text;
};

class ClosestLanguageOf : public testing::TestWithParam<ParagraphCase> {};

TEST_P(ClosestLanguageOf, AParagraphIsItsOwnLanguage) {
    const std::optional<LanguageMatch> match = ClosestLanguage(CountsOf(GetParam().text));
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->language->name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, ClosestLanguageOf,
    testing::Values(
        ParagraphCase{
            "English",
            u"The old lighthouse keeper climbed the narrow stairs every evening before the sun "
            u"went down. He carried a small lamp, a flask of tea and a notebook in which he wrote "
            u"the weather, the ships that passed and the birds that rested on the rail. Nobody in "
            u"the village knew why he kept these notes so carefully, but after his death the "
            u"children found that the pages told the story of forty years on the coast, season "
            u"after season, storm after storm."},
        ParagraphCase{
            "French",
            u"Chaque matin, la boulangère ouvre sa boutique avant le lever du soleil. Elle "
            u"prépare le pain, les croissants et les tartes aux pommes que les habitants du "
            u"quartier attendent avec impatience. Les enfants passent devant la vitrine en "
            u"allant à l'école et regardent les gâteaux avec envie. Le dimanche, la file "
            u"d'attente descend jusqu'au coin de la rue, car tout le monde sait que son pain est "
            u"le meilleur de la ville."},
        ParagraphCase{
            "German",
            u"Am Rande des kleinen Dorfes steht eine alte Mühle, die seit vielen Jahren nicht "
            u"mehr arbeitet. Früher brachten die Bauern ihr Getreide hierher, und der Müller "
            u"mahlte es zu feinem Mehl. Heute wachsen Blumen zwischen den Steinen, und im Sommer "
            u"spielen die Kinder auf der Wiese neben dem Bach. Manchmal erzählen die "
            u"Großeltern, wie laut das Rad sich drehte und wie der Wind durch die Fenster pfiff."},
        ParagraphCase{
            "Spanish",
            u"En el pueblo donde nació mi abuela, las casas son blancas y las calles suben hacia "
            u"la iglesia. Cada tarde, cuando el calor empieza a bajar, los vecinos sacan sus "
            u"sillas a la puerta y hablan de las cosechas, de los hijos que viven en la ciudad y "
            u"de las fiestas del verano. Los niños corren detrás de los perros y las madres los "
            u"llaman para cenar cuando se encienden las primeras luces de la plaza."},
        ParagraphCase{
            "Portuguese",
            u"A minha avó morava numa pequena casa perto do rio, onde as mulheres lavavam a "
            u"roupa e os pescadores voltavam ao fim da tarde com os barcos cheios. Ela contava "
            u"histórias antigas sobre a cidade, sobre os navios que partiam para terras "
            u"distantes e sobre os marinheiros que nunca regressaram. Quando chovia, ficávamos "
            u"todos na cozinha a ouvir as suas palavras enquanto a sopa fervia devagar no "
            u"fogão."},
        ParagraphCase{
            "Italian",
            u"La nonna abitava in una piccola casa vicino al mare, con un giardino pieno di "
            u"limoni e di fiori. Ogni mattina andava al mercato a comprare il pane, la frutta e "
            u"il pesce fresco, e tornava a casa cantando una vecchia canzone della sua "
            u"giovinezza. Nel pomeriggio preparava la pasta per la cena e raccontava ai nipoti "
            u"le storie del paese, delle feste in piazza e dei pescatori che partivano prima "
            u"dell'alba."},
        ParagraphCase{
            "Dutch",
            u"Aan het einde van de straat staat een oude molen die al jaren niet meer draait. "
            u"Vroeger brachten de boeren hun graan naar de molenaar, die het tot meel maalde "
            u"voor het brood van het hele dorp. Nu groeien er bloemen tussen de stenen en spelen "
            u"de kinderen in de zomer op het gras naast de sloot. Soms vertelt mijn grootvader "
            u"hoe hard de wieken draaiden als de wind uit het westen kwam."},
        ParagraphCase{
            "Swedish",
            u"Vid sjön ligger en liten röd stuga där min morfar tillbringade varje sommar. Han "
            u"fiskade tidigt på morgonen när vattnet var stilla och dimman låg kvar över vassen. "
            u"På eftermiddagarna satt han på bryggan och läste tidningen medan barnbarnen "
            u"badade och lekte i sanden. När kvällen kom tände han en brasa och berättade "
            u"historier om skogen, om älgarna och om vintrarna då isen var så tjock att man "
            u"kunde gå över till andra sidan."}),
    testing_rows::RowName<ParagraphCase>);

}  // namespace
}  // namespace tallywick
