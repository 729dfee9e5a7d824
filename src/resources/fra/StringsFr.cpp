// The French string table of the French resource library, under the
// numbers of the English table (src/resources/StringsEn.cpp), with the same
// printf placeholders in the same order. Windows-1252 with C escapes.

#include "resources/fra/FrenchTables.h"

namespace {

// Pairs message numbers with French texts; the numbers rise with gaps and none appears twice.
// Accents are three-digit octal escapes because an octal escape ends after three digits, while a
// hex escape runs on through any hex digit: in "d\351but" of 318 the b stays a letter, but "\xE9b"
// would swallow it. Arguments reach a printf format by position, so 268 must keep its %i before
// the two %s, whatever word order French would prefer. Blanks at the start or end, as in 262 and
// 269, belong to the text.
const StringEntry kFrench[] = {
    {23, "Un seul document peut \352tre ouvert \340 la fois !"},
    {29, "Format de fichier ill\351gal (version)"},
    {46, "dans"},
    {114, "Date"},
    {115, "Heure"},
    {126, "Le saviez-vous..."},
    {127, "Le fichier des astuces n'existe pas dans le dossier pr\351vu"},
    {130, "Probl\350me de lecture du fichier des astuces"},
    {149, "%lu Mo"},
    {150, "%lu Mo libres sur %s"},
    {158, "Non disponible"},
    {199, "Pas plus de %i \351preuves par comp\351tition"},
    {201, "Texte vide"},
    {202, "Format incorrect pour '%s', qui devrait \352tre au format '%s'"},
    {258, "Deux notes de saut en Sarvel Devo !"},
    {259, "Saut 1 : les noms de saut et les notes des juges doivent concorder."},
    {260, "Saut 2 : les noms de saut et les notes des juges doivent concorder."},
    {261, "Notes hors de l'intervalle de 0 \340 100"},
    {262, "Erreur de format : "},
    {264, "Dossard ill\351gal pour : %s"},
    {265, "Groupe ill\351gal pour : %s"},
    {266, "Num\351ro d'identification ill\351gal pour : %s"},
    {267, "Nom ou n\260 d'ID de '%s (%s/%s)' identique \340 '%s (%s/%s)'. Non charg\351."},
    {268, "Dossard %i utilis\351 \340 la fois pour '%s' et '%s'. Cliquez OK pour corriger."},
    {269, " a une \351preuve inconnue "},
    {273, "Nouvelle comp\351tition par d\351faut"},
    {291, "Aucune \351preuve -- utilisez Options/Ajouter une \351preuve"},
    {301, "Importation impossible : des personnes sont d\351j\340 inscrites."},
    {302, "Impossible de cr\351er le fichier"},
    {314, "Attention : les notes risquent de ne pas \352tre enregistr\351es pour les concurrents au dossard z\351ro"},
    {315, "Fichier/Enregistrer sous change l'emplacement des prochains enregistrements.\n Pour faire seulement une copie, cliquez Annuler et utilisez Fichier/Copie de sauvegarde"},
    {316, "Attention : tous les prochains enregistrements iront dans "},
    {317, "Attention : l'enregistrement sur disquette est fortement d\351conseill\351"},
    {318, "Donn\351es Quorvia incorrectes au d\351but du fichier. \nCliquez OK pour passer aux donn\351es."},
    {319, "Aucune donn\351e trouv\351e. Nouveau fichier suppos\351."},
    {320, "Les dossards fusionn\351s seront perdus ! Ouvrez le fichier \340 fusionner, choisissez des dossards diff\351rents par \351preuve, puis fusionnez de nouveau !"},
    {321, "Les dossards fusionn\351s seront perdus ! Choisissez des dossards diff\351rents par \351preuve, puis fusionnez de nouveau !"},
    {323, "Section ill\351gale : "},
    {324, "Option ill\351gale : "},
    {325, "Chargement"},
    {326, "Code ill\351gal : "},
    {327, "\"Aucune \351preuve -- utilisez Options/Ajouter une \351preuve\""},
    {344, "Longueur de piste ill\351gale. Temps de r\351f\351rence non modifi\351."},
    {345, "Quorvia \351tait d\351j\340 lanc\351. \nCette copie va se fermer."},
    {373, "Skieur inadmissible avec des notes en bosses en parall\350le, dossard %i, manche %i. Supprimer d\351finitivement ces notes ?"},
    {374, "Erreur dans la formule"},
    {376, "Trop de niveaux de qualification"},
    {377, "Aucune manche disponible"},
    {57344, "Application Quorvia"},
    {57345, "Pour l'aide, appuyez sur F1"},
};

} // namespace

// The array turns into a span that takes its length from the array type, so an added entry is
// counted without a number to update. The span copies nothing: it points at constant data with
// static lifetime and may be kept as long as the library is loaded. The array itself has internal
// linkage, which makes this function its way out of the source file.
std::span<const StringEntry> FrenchStrings() { return kFrench; }
