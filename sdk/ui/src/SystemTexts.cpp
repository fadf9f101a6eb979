// SystemTexts.cpp — the one table of the system's own texts, a row a language.
#include <sdk/ui/SystemTexts.h>

#include <string>

#include <sdk/foundation/Bundle.h>

namespace sdk {

namespace zv_system_texts {
namespace {

// language, back; message, mail, copy, save image, print; new message, cancel, send, to, text
// message; done, edit, save, add, close, search; photo.
constexpr SystemTexts kTable[] = {
    {"en", "Back", "Message", "Mail", "Copy", "Save Image", "Print", "New Message", "Cancel", "Send", "To:",
     "Text Message", "Done", "Edit", "Save", "Add", "Close", "Search", "Photo"},
    {"es", "Atrás", "Mensaje", "Correo", "Copiar", "Guardar imagen", "Imprimir", "Mensaje nuevo", "Cancelar",
     "Enviar", "Para:", "Mensaje de texto", "OK", "Editar", "Guardar", "Añadir", "Cerrar", "Buscar", "Foto"},
    {"pt", "Voltar", "Mensagem", "Mail", "Copiar", "Salvar Imagem", "Imprimir", "Nova Mensagem", "Cancelar",
     "Enviar", "Para:", "Mensagem de Texto", "OK", "Editar", "Salvar", "Adicionar", "Fechar", "Buscar", "Foto"},
    {"fr", "Retour", "Message", "Mail", "Copier", "Enregistrer l’image", "Imprimer", "Nouveau message", "Annuler",
     "Envoyer", "À :", "Message texte", "OK", "Modifier", "Enregistrer", "Ajouter", "Fermer", "Rechercher", "Photo"},
    {"de", "Zurück", "Nachricht", "Mail", "Kopieren", "Bild sichern", "Drucken", "Neue Nachricht", "Abbrechen",
     "Senden", "An:", "Textnachricht", "Fertig", "Bearbeiten", "Sichern", "Hinzufügen", "Schließen", "Suchen", "Foto"},
    {"it", "Indietro", "Messaggio", "Mail", "Copia", "Salva immagine", "Stampa", "Nuovo messaggio", "Annulla",
     "Invia", "A:", "Messaggio di testo", "Fine", "Modifica", "Salva", "Aggiungi", "Chiudi", "Cerca", "Foto"},
    {"ca", "Enrere", "Missatge", "Mail", "Copiar", "Desar la imatge", "Imprimir", "Missatge nou", "Cancel·lar",
     "Enviar", "Per a:", "Missatge de text", "OK", "Editar", "Desar", "Afegir", "Tancar", "Cercar", "Foto"},
    {"nl", "Terug", "Bericht", "Mail", "Kopieer", "Bewaar afbeelding", "Druk af", "Nieuw bericht", "Annuleer",
     "Stuur", "Aan:", "Tekstbericht", "Gereed", "Wijzig", "Bewaar", "Voeg toe", "Sluit", "Zoek", "Foto"},
    {"ms", "Kembali", "Mesej", "Mel", "Salin", "Simpan Imej", "Cetak", "Mesej Baharu", "Batal", "Hantar",
     "Kepada:", "Mesej Teks", "Selesai", "Edit", "Simpan", "Tambah", "Tutup", "Cari", "Foto"},
    {"id", "Kembali", "Pesan", "Mail", "Salin", "Simpan Gambar", "Cetak", "Pesan Baru", "Batalkan", "Kirim",
     "Ke:", "Pesan Teks", "Selesai", "Edit", "Simpan", "Tambah", "Tutup", "Cari", "Foto"},
};

}  // namespace
}  // namespace zv_system_texts

// Finds the row by walking the preferred languages in order and comparing each one's base code
// with the table. The result refers to static data, so callers may keep the reference, but the
// choice is made afresh on each call.
const SystemTexts& SystemTexts::current() {
    // Languages form the outer loop so that the order of preference decides, not the order of the
    // table: with "ja", "fr", "en" the first has no row and the second returns the French one.
    for (const auto& language : Bundle::main().preferredLocalizations()) {
        // Cuts region and script off at the first hyphen or underscore: "pt-BR" and "pt_PT" both
        // become "pt". Without a separator find_first_of gives npos and substr keeps the whole
        // code. The comparison is case-sensitive, so table codes must stay in lower case.
        const std::string base = language.substr(0, language.find_first_of("-_"));
        for (const auto& row : zv_system_texts::kTable)
            if (base == row.language) return row;
    }
    // No preferred language has a row, or the list is empty. English must therefore stay the first
    // row of the table.
    return zv_system_texts::kTable[0];
}

}  // namespace sdk
