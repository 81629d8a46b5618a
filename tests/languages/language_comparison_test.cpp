/*
 * Tests the reference letter profiles and the comparison that names a text's language. Each
 * profile's shares are checked for their totals, their sizes, their three leading letters and
 * which letters each alphabet holds. The chi-squared statistic is checked against sums worked by
 * hand. JudgeLanguage and RankLanguages are then run on texts just under and at a hundred letters,
 * on a script no profile holds, and on one paragraph per language. CountsOf turns a text into
 * AlphabetCounts by one of two paths chosen by mode, and ProfileNamed and MostExpectedFirst look
 * up a profile and order its shares.
 */
#include "languages/language_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "counting/code_point_tally.h"
#include "counting/letter_tally.h"
#include "languages/language_verdict.h"
#include "tests/support/named_rows.h"

namespace tallywick {
namespace {

using testing_rows::PrintTo;

// Builds the counts a comparison takes from a text. For A-Z it tallies letters directly, with a
// callback that does nothing with what it is passed, and value-initializes the second member.
// Every other mode tallies all code points and lets CountAlphabet sort them by mode. The A-Z
// default lets tests that care only about A-Z leave the mode out.
AlphabetCounts CountsOf(std::u16string_view text, LetterMode mode = LetterMode::AToZ) {
    if (mode == LetterMode::AToZ) {
        return {Widened(TallyLetters(text, [](std::int32_t) {})), {}};
    }
    return CountAlphabet(TallyCodePoints(text), mode);
}

// The name must be the exact name of a profile, because the find_if result is dereferenced without
// a check against end. Every caller in this file passes one of the fifteen names listed below.
const LanguageProfile& ProfileNamed(std::string_view name) {
    const auto& profiles = LanguageProfiles();
    return *std::find_if(profiles.begin(), profiles.end(),
                         [name](const LanguageProfile& profile) { return profile.name == name; });
}

// The letters of a profile from the most expected down.
std::u32string MostExpectedFirst(const AlphabetShares& shares) {
    // Copies the map into pairs so they can be ordered by share; the map's own order is the
    // starting order.
    std::vector<std::pair<char32_t, double>> letters(shares.begin(), shares.end());
    // The stable sort by descending share keeps letters with equal shares in map order, so ties
    // give the same string every run. For example, shares {A: 8, E: 12, T: 9} give "ETA".
    std::stable_sort(letters.begin(), letters.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::u32string order;
    for (const auto& [letter, share] : letters) {
        order += letter;
    }
    return order;
}

// The three ways of counting; every profile must hold a set of shares for each of them.
constexpr LetterMode kEveryMode[] = {LetterMode::AToZ, LetterMode::AllLetters,
                                     LetterMode::AccentsFolded};

TEST(LanguageProfiles, EachSumsTo100EveryWayAndNamesItsSource) {
    // Fifteen profiles, which is also the number of rows in the leaders table of the next test.
    ASSERT_EQ(LanguageProfiles().size(), 15u);
    for (const LanguageProfile& profile : LanguageProfiles()) {
        for (const LetterMode mode : kEveryMode) {
            const AlphabetShares& shares = profile.Shares(mode);
            double total = 0;
            for (const auto& [letter, share] : shares) {
                // A listed letter with a zero or negative share fails; the letter is printed as
                // its code point number.
                EXPECT_GT(share, 0) << profile.name << " letter " << static_cast<int>(letter);
                total += share;
            }
            // Shares are percentages, so the shares of each mode must total 100, give or take
            // floating-point rounding.
            EXPECT_NEAR(total, 100.0, 1e-9) << profile.name;
            // A-Z and folded profiles know A-Z alone; the full one more.
            if (mode == LetterMode::AllLetters) {
                EXPECT_GE(shares.size(), 26u) << profile.name;
            } else {
                EXPECT_EQ(shares.size(), 26u) << profile.name;
            }
        }
        // Each profile names where its figures come from, and a source of more than 20 characters
        // rules out an empty or token entry.
        EXPECT_GT(profile.source.size(), 20u) << profile.name;
    }
}

// A transposed row or a figure typed into the wrong column shows here: each
// language's most frequent letters are well known.
TEST(LanguageProfiles, EachLeadsWithItsLanguagesMostFrequentLetters) {
    // The top three A-Z letters of each language, listed in the order LanguageProfiles returns
    // them, so this table also pins down the order of the profiles.
    const std::pair<std::string_view, std::u32string_view> leaders[] = {
        {"English", U"ETA"},   {"Czech", U"AEO"},     {"Danish", U"ERN"},
        {"Dutch", U"ENA"},     {"Esperanto", U"AIE"}, {"Finnish", U"AIN"},
        {"French", U"ESA"},    {"German", U"ENS"},    {"Icelandic", U"ARN"},
        {"Italian", U"EAI"},   {"Polish", U"AIO"},    {"Portuguese", U"AEO"},
        {"Spanish", U"EAO"},   {"Swedish", U"EAN"},   {"Turkish", U"AEI"}};
    // The table must cover every profile, or the pairing by index below would misalign.
    ASSERT_EQ(LanguageProfiles().size(), std::size(leaders));
    for (std::size_t at = 0; at < std::size(leaders); ++at) {
        // Profile and row are paired by index, so a reordered profile list fails on the name check
        // before the letters are compared.
        const LanguageProfile& profile = LanguageProfiles()[at];
        EXPECT_EQ(profile.name, leaders[at].first);
        // Only the first three letters of the ordering are compared. Ties are broken by map order,
        // so two equal shares near third place decide which letter appears.
        EXPECT_EQ(MostExpectedFirst(profile.Shares(LetterMode::AToZ)).substr(0, 3),
                  leaders[at].second)
            << profile.name;
    }
}

// German's full alphabet holds its umlauts and ß but not Swedish Å, and Swedish holds all three of
// its own extra letters.
TEST(LanguageProfiles, FullAlphabetsKeepTheirOwnLettersAndFoldingSpellsThemInAToZ) {
    const AlphabetShares& german = ProfileNamed("German").Shares(LetterMode::AllLetters);
    for (const char32_t letter : {U'Ä', U'Ö', U'Ü', U'ß'}) {
        EXPECT_TRUE(german.contains(letter)) << static_cast<int>(letter);
    }
    // The full alphabet of a language is its own, not a union of every language's letters.
    EXPECT_FALSE(german.contains(U'Å'));
    const AlphabetShares& swedish = ProfileNamed("Swedish").Shares(LetterMode::AllLetters);
    EXPECT_TRUE(swedish.contains(U'Å') && swedish.contains(U'Ä') && swedish.contains(U'Ö'));

    // German's ß (0.307) goes to S twice, ä ö ü to A O U; the plain A-Z
    // profile leaves them out.
    const LanguageProfile& profile = ProfileNamed("German");
    // Both lookups use at, so a profile lacking S would throw and fail the test rather than read a
    // zero.
    const double plainS = profile.Shares(LetterMode::AToZ).at(U'S');
    const double foldedS = profile.Shares(LetterMode::AccentsFolded).at(U'S');
    // The 1.05 factor asks that folding visibly raise S, by more than 5 percent of its plain
    // share, rather than by a rounding difference.
    EXPECT_GT(foldedS, plainS * 1.05);
    // Folding spells every accented letter in A-Z, so no letter beyond the 26 is left.
    EXPECT_EQ(profile.Shares(LetterMode::AccentsFolded).size(), 26u);
}

TEST(ChiSquared, MatchesTheSumWorkedByHand) {
    // 10 letters against 50% A, 25% B, 25% C: expected 5, 2.5, 2.5.
    // (6-5)^2/5 + (2-2.5)^2/2.5 + (2-2.5)^2/2.5 = 0.2 + 0.1 + 0.1.
    const AlphabetShares abc = {{U'A', 50}, {U'B', 25}, {U'C', 25}};
    // basic is indexed with A at 1, B at 2 and C at 3; the hand sum pairs the count 6 with A's
    // expected 5.
    AlphabetCounts counts;
    counts.basic[1] = 6;
    counts.basic[2] = 2;
    counts.basic[3] = 2;
    counts.basic[kMiscIndex] = 40;  // misc characters take no part
    // The 23 other letters of A-Z are expected at the least share, 10 *
    // 0.0025 / 100 each, and add that much each when absent.
    const double rare = 10 * kLeastPercent / 100;
    // The 40 misc characters change neither the letter total of 10 nor any term of the sum.
    EXPECT_NEAR(ChiSquared(counts, abc), 0.4 + 23 * rare, 1e-12);

    // A letter beyond A-Z on both sides: 20 letters against 40% A and 20%
    // each of B, C and É: expected 8, 4, 4 and 4. A: (10-8)^2/8 = 0.5;
    // B: (2-4)^2/4 = 1; C and É: 0.
    AlphabetCounts accented;
    accented.basic[1] = 10;
    accented.basic[2] = 2;
    accented.basic[3] = 4;
    // others holds letters beyond A-Z, keyed by code point; É is compared like any A-Z letter.
    accented.others = {{U'É', 4}};
    const AlphabetShares withE = {{U'A', 40}, {U'B', 20}, {U'C', 20}, {U'É', 20}};
    // The letter total is 10 + 2 + 4 + 4 = 20. The expected counts are therefore worked from 20,
    // and each absent A-Z letter now adds 20 * kLeastPercent / 100.
    EXPECT_NEAR(ChiSquared(accented, withE), 1.5 + 23 * 20 * kLeastPercent / 100, 1e-12);

    // 26 letters all A against an even spread: 25^2/1 + 25 * 1^2/1.
    AlphabetShares even;
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        // Each of the 26 letters gets 100/26 percent, so a text of 26 letters expects exactly one
        // of each.
        even[static_cast<char32_t>(LetterOfIndex(letter))] = 100.0 / 26;
    }
    AlphabetCounts allA;
    allA.basic[1] = 26;
    // For A, (26 - 1)^2 / 1 = 625; each of the other 25 letters adds (0 - 1)^2 / 1 = 1, for a
    // total of 650.
    EXPECT_NEAR(ChiSquared(allA, even), 650.0, 1e-9);
    // An empty count scores exactly 0 against any profile.
    EXPECT_EQ(ChiSquared(AlphabetCounts{}, abc), 0.0);
}

TEST(ClosestLanguage, NeedsAHundredLetters) {
    // 99 letters, then a space and two punctuation marks: non-letters are not counted, so the text
    // stays one letter short of a match.
    const std::u16string ninetyNine(99, u'e');
    EXPECT_FALSE(
        JudgeLanguage(CountsOf(ninetyNine + u" !?"), LetterMode::AToZ).closest.has_value());
    // One more A-Z letter reaches a hundred and yields a closest language.
    EXPECT_TRUE(JudgeLanguage(CountsOf(ninetyNine + u"t"), LetterMode::AToZ).closest.has_value());
    // Under AllLetters, é counts as a letter, so it too brings the total to a hundred.
    EXPECT_TRUE(
        JudgeLanguage(CountsOf(ninetyNine + u"é", LetterMode::AllLetters), LetterMode::AllLetters)
            .closest.has_value());
}

TEST(ClosestLanguage, NoneForAScriptThatNoAlphabetHolds) {
    const std::u16string russian =
        u"\u0412 \u043c\u0430\u043b\u0435\u043d\u044c\u043a\u043e\u0439 "
        u"\u0434\u0435\u0440\u0435\u0432\u043d\u0435 \u0441\u0442\u043e\u0438\u0442 "
        u"\u0441\u0442\u0430\u0440\u0430\u044f \u043c\u0435\u043b\u044c\u043d\u0438\u0446\u0430. ";
    std::u16string text;
    // Five copies push the letter count past kLettersToCompare, which the next line confirms, so
    // an empty ranking cannot come from too few letters.
    for (int k = 0; k < 5; ++k) {
        text += russian;
    }
    const AlphabetCounts counts = CountsOf(text, LetterMode::AllLetters);
    ASSERT_GE(counts.LetterTotal(), kLettersToCompare);
    // No profile holds these letters, so ranking gives no candidate at all rather than a poor best
    // fit.
    EXPECT_TRUE(RankLanguages(counts, LetterMode::AllLetters).empty());
    // A few foreign words among English still leave English the closest.
    const AlphabetCounts mixed = CountsOf(
        u"The old lighthouse keeper climbed the narrow stairs every evening before the sun went "
        u"down, and wrote the weather in his notebook: \u0441\u0442\u0430\u0440\u0430\u044f.",
        LetterMode::AllLetters);
    // front() is the best-ranked language, so the ranking must not be empty before it is read.
    ASSERT_FALSE(RankLanguages(mixed, LetterMode::AllLetters).empty());
    EXPECT_EQ(RankLanguages(mixed, LetterMode::AllLetters).front().language->name, "English");
}

// One row of the parameterized test: the language the paragraph should be named as, and its text.
struct ParagraphCase {
    const char* name;
    // Views a string literal with static storage, so the text outlives every test that reads it.
    std::u16string_view text;
};

class ClosestLanguageOf : public testing::TestWithParam<ParagraphCase> {};

// On the full alphabets every paragraph is its own language; on A-Z alone
// the languages the older comparison knew are still told apart.
TEST_P(ClosestLanguageOf, AParagraphIsItsOwnLanguage) {
    // Both the counting and the judgement use full alphabets, so accented letters take part on
    // both sides.
    const std::optional<LanguageMatch> match =
        JudgeLanguage(CountsOf(GetParam().text, LetterMode::AllLetters), LetterMode::AllLetters)
            .closest;
    // A missing match stops this case before the name is read through match.
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->language->name, GetParam().name);
}

// One paragraph for each of the fifteen profiles, each well over the hundred letters a comparison
// needs.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, ClosestLanguageOf,
    testing::Values(
        ParagraphCase{
            "Czech",
            u"Na kraji malé vesnice stojí starý mlýn, který už mnoho let nepracuje. Dříve sem "
            u"sedláci vozili obilí a mlynář z něj mlel jemnou mouku pro chléb celé obce. Dnes "
            u"mezi kameny rostou květiny a v létě si děti hrají na louce u potoka. Babička "
            u"někdy vypráví, jak hlasitě se kolo točilo a jak vítr hvízdal okny, když přišla "
            u"podzimní bouře. Každou neděli jsme chodili k řece a dívali se, jak se voda třpytí "
            u"ve slunci."},
        ParagraphCase{
            "Danish",
            u"For enden af vejen står en gammel mølle, som ikke har drejet i mange år. "
            u"Tidligere kørte bønderne deres korn herhen, og mølleren malede det til fint mel "
            u"til hele landsbyens brød. Nu gror der blomster mellem stenene, og om sommeren "
            u"leger børnene på græsset ved åen. Min bedstefar fortæller somme tider, hvor højt "
            u"vingerne susede, når vinden kom fra vest, og hvordan han som dreng hjalp til med "
            u"sækkene før solopgang."},
        ParagraphCase{
            "Esperanto",
            u"Ĉe la rando de la malgranda vilaĝo staras malnova muelejo, kiu jam de multaj "
            u"jaroj ne plu funkcias. Antaŭe la kamparanoj alportis sian grenon ĉi tien, kaj la "
            u"muelisto faris el ĝi fajnan farunon por la pano de la tuta vilaĝo. Nun floroj "
            u"kreskas inter la ŝtonoj, kaj somere la infanoj ludas sur la herbejo apud la "
            u"rivereto. Mia avo foje rakontas, kiel laŭte la radoj turniĝis kaj kiel la vento "
            u"fajfis tra la fenestroj."},
        ParagraphCase{
            "Finnish",
            u"Pienen kylän laidalla seisoo vanha mylly, joka ei ole toiminut moneen vuoteen. "
            u"Ennen talonpojat toivat viljansa tänne, ja mylläri jauhoi sen hienoksi jauhoksi "
            u"koko kylän leipää varten. Nyt kivien välissä kasvaa kukkia, ja kesällä lapset "
            u"leikkivät niityllä puron vieressä. Isoäiti kertoo joskus, kuinka kovaa ratas "
            u"pyöri ja kuinka tuuli vihelsi ikkunoista syksyn myrskyjen aikaan, kun koko talo "
            u"tuntui tärisevän."},
        ParagraphCase{
            "Icelandic",
            u"Við enda götunnar stendur gömul mylla sem hefur ekki snúist í mörg ár. Áður fyrr "
            u"komu bændurnir með kornið sitt hingað og malarinn malaði það í fínt mjöl handa "
            u"öllu þorpinu. Núna vaxa blóm á milli steinanna og á sumrin leika börnin sér í "
            u"grasinu við lækinn. Afi minn segir stundum frá því hvernig vindurinn þaut um "
            u"gluggana á haustin og hvernig hann hjálpaði föður sínum að bera þunga pokana "
            u"niður að bátnum."},
        ParagraphCase{
            "Polish",
            u"Na skraju małej wsi stoi stary młyn, który od wielu lat już nie pracuje. Dawniej "
            u"chłopi przywozili tu swoje zboże, a młynarz mielił je na drobną mąkę dla całej "
            u"wioski. Dziś między kamieniami rosną kwiaty, a latem dzieci bawią się na łące "
            u"obok strumienia. Babcia czasem opowiada, jak głośno obracało się koło i jak wiatr "
            u"gwizdał przez okna, kiedy nadchodziła jesienna burza i wszyscy chowali się w "
            u"domu."},
        ParagraphCase{
            "Turkish",
            u"Küçük köyün kenarında uzun yıllardır çalışmayan eski bir değirmen duruyor. "
            u"Eskiden köylüler buğdaylarını buraya getirir, değirmenci de onları bütün köyün "
            u"ekmeği için ince una çevirirdi. Şimdi taşların arasında çiçekler büyüyor ve yazın "
            u"çocuklar derenin yanındaki çayırda oynuyor. Büyükannem bazen çarkın ne kadar "
            u"gürültülü döndüğünü ve sonbahar fırtınalarında rüzgârın pencerelerden nasıl ıslık "
            u"çaldığını anlatır."},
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
