/*
 * Finds the text about an animal from its plot, kind and index. The lookup goes through the
 * animal's name: AnimalCollection supplies the name, and the table is searched from the top for an
 * equal one. The table's grouping by plot is thus for the reader alone, and entries can move
 * without changing any result. What ties the two together is the spelling of the names, which must
 * be the same in both places. An animal without a match gets an empty text rather than an error.
 */
#include "game/screens/progression/AnimalDescriptions.h"

#include "game/rules/AnimalCollection.h"

namespace verdantia {
namespace {

// One row of the table. Both fields are views of string literals, which last as long as the
// program, so nothing is copied or freed and the table can be built at compile time. A row filled
// from a temporary string would leave its views dangling.
struct Description {
    // The key of the lookup, compared character by character with the result of
    // AnimalCollection::GetAnimalName. Capitals, spaces and hyphens all count: "Saber Toothed Cat"
    // would not be found under "Saber-toothed Cat". An animal renamed in one place must be renamed
    // in the other, or its description comes back empty. Names must also be unique, because the
    // search ends at the first match and a second entry with the same name would never be reached.
    std::string_view animal;
    // Written as several adjacent literals, which the compiler joins with nothing in between. Each
    // piece but the last therefore needs its own space at the end, or two words would run
    // together: "the " and "territory" give "the territory". There are no line breaks in the text,
    // so wrapping it is left to whoever displays it.
    std::string_view text;
};

/// Plot by plot, each between 305 and 631 characters.
constexpr Description kDescriptions[] = {
    {"Lion",
     "Lions are one of the largest, strongest and powerful felines in the world. They are also the most sociable: "
     "they live in family groups called prides, in which the females do most of the hunting while the males guard "
     "the territory. A male's mane grows darker as he ages, and his roar can be heard 8km (5 miles) away. Lions rest "
     "for up to 20 hours a day, and hunt mostly after dark. Nearly all wild lions live on the grasslands of Africa, "
     "but one small population still survives in the Gir Forest of western India."},
    {"Puma",
     "The puma, also called the cougar or mountain lion, roams from Canada to the southern Andes, the widest range "
     "of any wild land mammal in the Americas. It lives alone and hunts by ambush, mostly deer. Its long hind legs "
     "make it a superb jumper. Pumas cannot roar, but they purr, hiss and scream. The cubs are born with spots that "
     "fade as they grow."},
    {"Lynx",
     "The lynx is a wild cat with a short tail and black tufts on its ears. Its four species live in Europe, Asia "
     "and North America, mostly in forests. In the far north its wide, furry paws work like snowshoes. Lynxes hunt "
     "alone, by sight and sound. The Canada lynx depends so much on the snowshoe hare that their numbers rise and "
     "fall together about every ten years."},
    {"Anteater",
     "The giant anteater lives in Central and South America. It has no teeth at all. It rips open nests with its "
     "long claws and licks up as many as 30,000 ants and termites a day with a sticky tongue 60cm (2ft) long. To "
     "keep its claws sharp it walks on its knuckles. A mother carries her baby on her back, and the bushy tail makes "
     "a fine blanket at night."},
    {"Wolf",
     "The gray wolf is the largest wild member of the dog family. A pack is usually a family: two parents and their "
     "young, who hunt together and all help to raise the pups. Wolves howl to find each other and to warn strangers "
     "away. They can travel 50km (30 miles) in a day in search of deer or moose. All of our pet dogs descend from "
     "ancient wolves."},
    {"Shrub-ox",
     "The shrub-ox was native to North America. It became extinct about 11,500 years ago. They were massively built "
     "with a body mass of 607.5kg (1,339lb), and in size between a modern American bison and a musk ox. They were "
     "browsers with a diet of trees and shrubs. They seem to have preferred hilly landscapes."},
    {"Kitsune",
     "Kistune is a mythical Japanese creature, with the ability to shapeshift. The tales tell of a fox that grows "
     "wiser with age and gains new tails, until it has nine. Some are said to be tricksters that take human form to "
     "fool travelers, while others are faithful guardians and the messengers of Inari, the spirit of rice. Stone "
     "foxes watch over Inari's shrines to this day."},

    {"Zebra",
     "Zebras are African relatives of the horse, and no two have the same pattern of stripes. Scientists have found "
     "that the stripes make it hard for biting flies to land. Zebras graze in herds, can sleep standing up and "
     "defend themselves with a powerful kick. A foal can walk within an hour of its birth and soon knows its mother "
     "by her stripes, voice and smell."},
    {"Deer",
     "Deer live in woods and grasslands across much of the world. In most species the males grow antlers of solid "
     "bone, shed them every year and grow a new pair under a soft skin called velvet. Among reindeer the females "
     "have antlers too. Many fawns are born with white spots, which hide them in the dappled light while they lie "
     "still and wait for their mothers."},
    {"Llama",
     "The llama is a South American cousin of the camel. People in the Andes tamed it thousands of years ago for its "
     "wool and to carry loads along steep mountain trails. Its blood is well suited to the thin air. Llamas are "
     "gentle and curious, and they hum to one another. But an annoyed llama may spit, and an overloaded one simply "
     "lies down and refuses to move."},
    {"Hyena",
     "Hyenas look like dogs, but they are more closely related to cats and mongooses. The spotted hyena of Africa "
     "lives in clans of up to 80 animals, led by the females. Although known as a scavenger, it catches most of its "
     "own food, and its jaws can crush bones. Its famous laugh is no sign of fun: a hyena giggles when it is nervous "
     "or excited."},
    {"Snake",
     "About 4,000 species of snake live on every continent except Antarctica, and most are harmless to people. A "
     "snake smells with its forked tongue and never blinks, because it has clear scales instead of eyelids. Its "
     "flexible jaws let it swallow prey wider than its own head. Several times a year it sheds its skin, often in "
     "one piece, like a sock turned inside out."},
    {"Quagga",
     "The quagga was a kind of plains zebra from South Africa. It had stripes only on the front half of its body, "
     "and was plain brown behind. Its name is thought to imitate its call. Settlers hunted the great herds until "
     "none were left, and the last quagga died in Amsterdam's zoo in 1883. A century later it became the first "
     "extinct animal to have its DNA studied."},
    {"Longma",
     "The longma is a winged horse with the scales of a dragon, from Chinese mythology. Its name simply means dragon "
     "horse. Legend says that one rose from the Yellow River with a magic diagram on its back, from which the hero "
     "Fuxi learned the secrets of nature. To see a longma was thought to be a sign of a wise ruler, and it is still "
     "a symbol of lasting vigor."},

    {"Hedgehog",
     "Hedgehogs live in Europe, Asia and Africa. Each carries about 5,000 to 7,000 spines, which are stiff, hollow "
     "hairs. When in danger, a hedgehog rolls up into a prickly ball. It comes out at night to sniff for beetles, "
     "worms and caterpillars, grunting like a little pig. In cold countries it hibernates all winter in a nest of "
     "leaves. Its babies are called hoglets."},
    {"Meerkat",
     "Meerkats are small mongooses from the dry plains of southern Africa. They share their burrows in groups called "
     "mobs. While the others dig for insects, one stands upright on guard and gives different calls for danger from "
     "the sky and from the ground. Adults babysit the pups and even teach them to eat scorpions, by bringing them "
     "one with its sting removed."},
    {"Armadillo",
     "Armadillo is Spanish for little armored one, after the bony plates that cover its back. Armadillos live in the "
     "Americas, where they dig for insects with their strong claws and find them mostly by smell. Only the "
     "three-banded kinds can roll up into a ball. The nine-banded armadillo can walk along the bottom of a stream "
     "and nearly always has four identical babies."},
    {"Lemur",
     "Lemurs are primates native only to Madagascar, where there are about a hundred species. The smallest weighs "
     "just 30g (1oz). Ring-tailed lemurs live in troops led by the females and begin the day by sunbathing with "
     "their arms spread wide. The males settle quarrels with stink fights, rubbing scent on their striped tails and "
     "waving them at each other."},
    {"Rabbit",
     "Rabbits can turn their long ears to catch the faintest sound, and their eyes see almost all the way around "
     "them. Their teeth never stop growing, but are worn down by chewing grass. European rabbits live together in "
     "networks of tunnels called warrens and thump the ground with a hind foot to warn of danger. A happy rabbit "
     "leaps and twists in the air."},
    {"Saber Toothed Cat",
     "Smilodon, the best known saber toothed cat, lived in the Americas until about 10,000 years ago. Its curved "
     "fangs grew up to 28cm (11in) long. More heavily built than a lion, it probably ambushed bison and other large "
     "prey and held them down with its strong front legs. The bones of some 2,000 of these cats have been found in "
     "the La Brea Tar Pits in Los Angeles."},
    {"Jackalope",
     "The jackalope is a jackrabbit with antlers, from the tall tales of the American West. It is said to be very "
     "shy and fast, and to mimic voices so well that it sings along with cowboys around the campfire. The legend "
     "took off in the 1930s, when two brothers in Douglas, Wyoming, fixed deer antlers to a stuffed hare. The town "
     "still hands out jackalope hunting licenses."},

    {"Fox",
     "The red fox lives all across the northern half of the world, from icy tundra to busy cities. Its hearing is so "
     "sharp that it can find a mouse under the snow and catch it with one high pounce. Foxes eat almost anything and "
     "bury what is left for later. The bushy tail, called a brush, helps with balance and wraps around the fox to "
     "keep it warm as it sleeps."},
    {"Indian Peafowl",
     "The Indian peafowl is the national bird of India. The male is called a peacock and the female a peahen. To "
     "impress her, he raises a shimmering train of about 200 feathers, most with an eyespot, and shakes it until it "
     "rustles. He sheds the train every year and grows a new one. Despite their size, peafowl can fly, and they "
     "spend the night high up in trees."},
    {"Monkey",
     "There are more than 250 species of monkey in Africa, Asia and the Americas. Unlike apes, nearly all have "
     "tails, and some American monkeys can hang by theirs. They live in troops and make friends by grooming each "
     "other's fur. Monkeys are quick learners: capuchins crack nuts with stones, and some Japanese macaques wash "
     "their food and bathe in hot springs."},
    {"Koala",
     "The koala is not a bear but a marsupial from eastern Australia. It eats little besides eucalyptus leaves, "
     "which give so little energy that it sleeps for up to 20 hours a day. A newborn joey is the size of a jelly "
     "bean. It grows in its mother's pouch for six months and then rides on her back. Koalas have fingerprints that "
     "look remarkably like our own."},
    {"Wild Boar",
     "The wild boar of Europe, Asia and North Africa is the ancestor of the farm pig. It plows the forest floor with "
     "its strong snout in search of roots, acorns and grubs, and wallows in mud to keep cool. Females and their "
     "striped piglets live in groups called sounders, while the tusked males roam alone. Boars swim well and can run "
     "at 40km/h (25mph)."},
    {"Lesser Bilby",
     "The lesser bilby was a small marsupial with long ears, silky fur and a white tail. It lived in the deserts of "
     "central Australia, hunting at night and sleeping in a deep burrow whose entrance it closed with sand. It died "
     "out around the 1950s, probably because of the foxes, cats and rabbits that settlers had brought. Its cousin, "
     "the greater bilby, still survives."},
    {"Phoenix",
     "The phoenix is a bird of red and gold from the myths of ancient Greece and Rome. Only one was said to exist at "
     "a time. After 500 years, the story goes, it built a nest of cinnamon and myrrh and burst into flames, and a "
     "young phoenix rose from the ashes. The tale may go back to the Bennu, a sun bird of Egypt. It is still a "
     "symbol of hope and new beginnings."},

    {"Bear",
     "There are eight species of bear, from the little sun bear to the huge polar bear. Most eat whatever they can "
     "find, such as berries, roots, fish and honey, and they have a superb sense of smell. A brown bear can outrun "
     "any human. In autumn it grows fat, and then it sleeps in its den for months without eating or drinking. The "
     "tiny cubs are born there in midwinter."},
    {"Cheetah",
     "The cheetah is the fastest animal on land. It can reach about 100km/h (62mph) in a few seconds, though only "
     "for a short sprint. Its claws grip the ground like running spikes, and its long tail helps it steer. Cheetahs "
     "hunt by day on the plains of Africa, and a very few remain in Iran. They cannot roar. Instead they purr, and "
     "call their cubs with a birdlike chirp."},
    {"Baboon",
     "Baboons are among the largest monkeys. They live in Africa and Arabia, in troops that can number hundreds. "
     "They spend the day on the ground looking for grass, fruit, insects and small animals, and climb cliffs or "
     "trees to sleep in safety. Baboons keep their friendships for years by grooming. The ancient Egyptians held "
     "them sacred to Thoth, the god of wisdom."},
    {"Panda",
     "The giant panda lives in the misty mountain forests of China. It is a bear, but it eats almost nothing except "
     "bamboo, munching for about 12 hours a day. A long wrist bone works like a thumb to hold the stems. A newborn "
     "cub is pink, blind and about 900 times lighter than its mother. Thanks to protected reserves, the number of "
     "wild pandas has grown again."},
    {"Camel",
     "A camel's hump holds fat, not water, and feeds it when food is scarce. The dromedary has one hump and the "
     "Bactrian camel has two. Camels are made for the desert, with wide feet, long eyelashes and nostrils that close "
     "against the sand. They can go for many days without drinking, and then gulp down more than 100 liters (26 "
     "gallons) in a quarter of an hour."},
    {"Tasmanian Tiger",
     "The Tasmanian tiger, or thylacine, was no tiger but a meat-eating marsupial. It looked like a dog with dark "
     "stripes across its back, and carried its young in a pouch. It once lived all over Australia, but survived "
     "longest in Tasmania, where it was blamed for killing sheep and hunted for a bounty. The last known one died in "
     "Hobart's zoo in September 1936."},
    {"Griffin",
     "The griffin is a legendary beast with the head and wings of an eagle and the body of a lion, the kings of "
     "birds and of beasts in one. It appeared in the art of Egypt and Iran some 5,000 years ago. Greek writers told "
     "of griffins that guarded gold in faraway mountains. In the Middle Ages it stood for courage and watchfulness, "
     "and knights painted it on their shields."},

    {"Giraffe",
     "The giraffe is the tallest animal in the world, at up to 5.5m (18ft). Yet its neck has only seven bones, just "
     "like ours. It plucks leaves from the thorny trees of the African savanna with a dark tongue 45cm (18in) long, "
     "and must spread its front legs to drink. Every giraffe has its own pattern of patches. A newborn calf is "
     "already as tall as a grown man."},
    {"Skunk",
     "The striped skunk of North America wears black and white as a warning. When threatened it stamps its feet and "
     "lifts its tail, and only then sprays a stinking liquid, which it can aim well at 3m (10ft). Few predators try "
     "twice. Skunks come out at dusk to dig for grubs, and also eat mice, eggs and berries. The spotted skunk gives "
     "its warning by doing a handstand."},
    {"Moose",
     "The moose is the largest deer in the world, standing up to 2.1m (7ft) at the shoulder. It lives in the "
     "northern forests of America, Europe and Asia. A bull's flat antlers can span 1.8m (6ft), and he grows a new "
     "pair every year. Long legs carry a moose through deep snow. It is also a strong swimmer, and even dives to "
     "reach the plants at the bottom of lakes."},
    {"Ostrich",
     "The African ostrich is the largest living bird, up to 2.7m (9ft) tall. It cannot fly, but it runs at 70km/h "
     "(43mph) on feet with just two toes. Its eyes are the biggest of any land animal, and one of its eggs weighs as "
     "much as two dozen hen's eggs. Ostriches do not bury their heads in the sand, though they do lower them to turn "
     "the eggs in their nest."},
    {"Kangaroo",
     "Kangaroos are the largest marsupials and live in Australia, in groups called mobs. A red kangaroo can cover 8m "
     "(26ft) in one hop, with its heavy tail for balance, but can hardly move backwards. The baby, called a joey, is "
     "born no bigger than a grape and crawls into its mother's pouch, where it stays for months. Males box and kick "
     "to see who is the strongest."},
    {"Pyrenean Ibex",
     "The Pyrenean ibex, or bucardo, was a wild goat with great curved horns that lived in the mountains between "
     "Spain and France. Centuries of hunting made it rare, and the last one, a female named Celia, died in January "
     "2000. Scientists had saved some of her cells, and in 2003 a clone was born. It lived only a few minutes, but "
     "it was the first ever of an extinct animal."},
    {"Peryton",
     "The peryton is an imaginary creature with the head and legs of a stag and the wings and feathers of a bird. "
     "The story goes that perytons came from the lost island of Atlantis, and that each casts the shadow of a human "
     "instead of its own. The legend sounds ancient, but no trace of it is older than a book of imaginary beings by "
     "Jorge Luis Borges, from 1957."},

    {"Flamingo",
     "Flamingos hatch gray and turn pink from the pigments in the algae and tiny shrimps they eat. They feed with "
     "their heads upside down, sieving the water through their bent bills. They often rest on one leg, which takes "
     "them almost no effort. Flamingos gather on salty lakes in flocks of many thousands, dance together, and lay a "
     "single egg on a mound of mud."},
    {"Crocodile",
     "Crocodiles are the largest living reptiles, and their ancestors lived beside the dinosaurs. The saltwater "
     "crocodile can grow 6m (20ft) long and has the strongest bite ever measured. It waits for prey with only its "
     "eyes and nostrils above the water. Lost teeth simply grow back. Mothers are surprisingly gentle, and carry "
     "their hatchlings to the river in their jaws."},
    {"Turtle",
     "Turtles have been around for more than 200 million years. A turtle can never leave its shell, which is made of "
     "its own ribs and backbone. It has no teeth and bites with a hard beak. Sea turtles cross whole oceans and "
     "return to lay their eggs on the coast where they hatched. Their cousins on land, the giant tortoises, can live "
     "for more than 150 years."},
    {"Tapir",
     "The tapir looks a little like a pig, but its closest relatives are horses and rhinos. It lives in the forests "
     "of Central and South America and Southeast Asia. Its short, bendy trunk plucks leaves and fruit, and serves as "
     "a snorkel when it swims. Tapirs spread so many seeds that they are called the gardeners of the forest. The "
     "calves are striped like watermelons."},
    {"Hippo",
     "Hippopotamus means river horse in Greek, but the hippo's closest living relatives are whales. It spends the "
     "hot African day in the water and comes out at night to graze. Too dense to float, it trots along the riverbed "
     "and can hold its breath for five minutes. Its skin oozes a red sunscreen. That enormous yawn is a warning, for "
     "hippos are fierce and surprisingly fast."},
    {"Dodo",
     "The dodo was a flightless relative of the pigeons, about 1m (3ft) tall, that lived only on the island of "
     "Mauritius. With no enemies there, it nested on the ground and had no fear of people. Dutch sailors described "
     "it in 1598. They hunted it, and their rats, pigs and monkeys raided its nests. The last widely accepted "
     "sighting was in 1662, only 64 years later."},
    {"Unicorn",
     "The unicorn of legend is a white horse with a single spiral horn. Ancient Greek writers believed that it lived "
     "in India. In the Middle Ages it was said that no hunter could catch one, and that its horn made poisoned water "
     "pure. Kings paid fortunes for such horns, which were really the tusks of narwhals. Today the unicorn is the "
     "national animal of Scotland."},

    {"Elephant",
     "Elephants are the largest land animals, and an African bull can weigh 6 tons. The trunk is nose, hand and hose "
     "in one, strong enough to lift a log and nimble enough to pick up a peanut. Families are led by an old female, "
     "who remembers where to find water in a drought. Elephants flap their ears to keep cool and talk in rumbles too "
     "deep for us to hear."},
    {"Tiger",
     "The tiger is the largest of all cats and can weigh up to 300kg (660lb). It lives in Asia, from tropical swamps "
     "to the snowy forests of Russia. Every tiger has its own pattern of stripes, which hides it as it creeps up on "
     "deer and wild boar. Unlike most cats, tigers love water and swim very well. Only a few thousand are left in "
     "the wild, most of them in India."},
    {"Bison",
     "The American bison is the heaviest land animal in North America. A bull can weigh 900kg (2,000lb) and still "
     "run at 55km/h (35mph). Its hump is a mass of muscle that swings the head like a snowplow to uncover grass. "
     "Tens of millions once roamed the prairies, but by 1890 hunters had left fewer than a thousand. Protection "
     "saved them, and the herds are growing again."},
    {"Gorilla",
     "Gorillas are the largest primates and share about 98% of their DNA with us. They live in the forests of "
     "central Africa, in families led by a big male called a silverback. Despite his strength and his chest beating, "
     "he is a peaceful eater of leaves, shoots and fruit. Every evening gorillas build fresh nests to sleep in. Each "
     "one has its own unique nose print."},
    {"Rhino",
     "Five species of rhinoceros live in Africa and Asia. The largest, the white rhino, can weigh more than 2 tons. "
     "Rhinos have poor eyesight but keen ears and noses, and they wallow in mud to protect their skin from the sun "
     "and insects. The horn is made of keratin, just like our fingernails. Poachers kill rhinos for it, so many are "
     "guarded by rangers day and night."},
    {"Mammoth",
     "The woolly mammoth roamed the cold grasslands of Europe, Asia and North America in the Ice Age. It was about "
     "the size of an African elephant, with shaggy fur, small ears and curved tusks up to 4m (13ft) long. Early "
     "people painted it on cave walls. The last herd lived on Wrangel Island in the Arctic until 4,000 years ago, "
     "when the Great Pyramid was already standing."},
    {"Dragon",
     "Dragons appear in legends all over the world. In European tales they are winged reptiles that breathe fire and "
     "sleep on heaps of treasure until a hero comes to challenge them. In China they are said to be wise, lucky "
     "beings that rule the rivers and bring the rain, and they were the emblem of the emperor. Fossil bones may have "
     "inspired some of these stories."},

    {"Sloth",
     "Sloths are the slowest mammals on Earth. They hang from their long, curved claws in the rainforests of Central "
     "and South America, and can take weeks to digest a meal of leaves. They move so little that green algae grow in "
     "their fur, which helps to hide them. A three-toed sloth climbs down only about once a week. Surprisingly, "
     "sloths are very good swimmers."},
    {"Squirrel",
     "Tree squirrels are acrobats that use their bushy tails for balance, and can turn their ankles backwards to run "
     "down a trunk head first. Their front teeth never stop growing. In autumn a squirrel buries thousands of nuts, "
     "and may only pretend to dig if a rival is watching. It finds most of them again by memory and smell. Some of "
     "the rest grow into new trees."},
    {"Toucan",
     "Toucans live in the forests of Central and South America. The colorful bill can be a third of the bird's "
     "length, but it is very light, because inside it is like a stiff foam. It reaches fruit on thin branches and "
     "gives off heat to keep the bird cool. Toucans nest in tree holes, and they sleep with the bill laid on their "
     "back and the tail folded over it."},
    {"Chameleon",
     "About half of the world's 200 or so chameleon species live on Madagascar. They change color less to hide than "
     "to show their mood and to warm up or cool down. Each eye moves by itself, so a chameleon can look two ways at "
     "once. It grips branches with its feet and curly tail, and catches insects in a flash with a sticky tongue up "
     "to twice as long as its body."},
    {"Owl",
     "Most owls hunt at night, and the soft edges of their feathers let them fly almost without a sound. Their big "
     "eyes cannot move, so they turn their heads instead, by up to 270 degrees. A barn owl's face gathers sound so "
     "well that it can catch a mouse in total darkness. Owls often swallow their prey whole and later cough up the "
     "fur and bones as a neat pellet."},
    {"Passenger Pigeon",
     "The passenger pigeon is an extinct species of pigeon that was endemic to North America. It was once the most "
     "numerous bird on the continent, with three to five billion alive at a time. Its flocks darkened the sky for "
     "hours as they passed, and branches broke under the weight of the roosting birds. It flew at up to 100km/h "
     "(62mph) in search of acorns and beechnuts. In the 19th century its forests were cut down and hunters sent the "
     "birds to market by the trainload. Within a few decades the great flocks were all gone. The very last passenger "
     "pigeon, a female named Martha, died in the Cincinnati Zoo on the 1st of September 1914."},
    {"Cockatrice",
     "The cockatrice is a two-legged dragon with the head of a rooster, from the legends of medieval Europe. It was "
     "said to hatch from a rooster's egg that a toad or a snake had kept warm. A single glance from it could "
     "supposedly kill, or turn its victim to stone. According to the tales, only a weasel, the crow of a rooster or "
     "its own face in a mirror could defeat it."},
};

} // namespace

// Returns a view of the table's own text, so the caller need not keep or free anything, and the
// result stays valid for the whole run. An empty result means that no description was found, which
// callers can test with empty(). For example, a plot, kind and index that AnimalCollection names
// "Quagga" give the text of the thirteenth entry, whatever the plot's number is.
std::string_view GetAnimalDescription(int plot, AnimalKind kind, int index) {
    // A plot has a single extinct and a single mythical animal, both at index 0, which is why the
    // table lists five wild animals and then one of each for every plot. Any other index for these
    // kinds names no animal, so it is turned away before the name is looked up. The index of a
    // wild animal is passed on as it is, and must be one that GetAnimalName accepts.
    if (kind != AnimalKind::Wild && index != 0) return {};
    // Kept in a local string for the length of the search, so that the name is worked out once and
    // not again for each entry. It is used only for comparing and never returned, since a view of
    // it would dangle as soon as the function ends.
    const std::string name = AnimalCollection::GetAnimalName(plot, kind, index);
    // A plain search from the top is enough for a table of 63 entries: "Lion" is found at the
    // first comparison, "Cockatrice" at the last, and an unknown name costs all 63. The entries
    // are bound by reference, and the names animal and text follow the order of the fields in
    // Description, so swapping those fields would swap their meaning here too.
    for (const auto& [animal, text] : kDescriptions) {
        // Compares the contents and not the addresses, as one side is a view of a literal and the
        // other a string of its own. The returned view is a copy, but it points at the literal, so
        // it outlives both the loop and the name.
        if (animal == name) return text;
    }
    // Reached when the name has no entry, as with an animal added to the collection but not yet to
    // this table. The result is the same empty view as for an invalid index, so a caller cannot
    // tell the two cases apart.
    return {};
}

} // namespace verdantia
