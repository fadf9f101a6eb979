// ErrorTexts.cpp — the system's error texts, a column a language.
#include <sdk/foundation/ErrorTexts.h>

#include <string_view>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Error.h>

namespace sdk {

namespace zv_error_texts {
namespace {

// The values index the columns of every Text and the entries of kCodes in language(), so their
// order is shared by all of them. A new language goes before languageCount, which sizes the
// columns, and needs a word in each Text and a code in kCodes; a column left out of a Text
// compiles as an empty text.
enum Language { english, spanish, portuguese, languageCount };

// One message in all languages, built at compile time. The views point at string literals, which
// live as long as the program, so the tables own no memory.
struct Text {
    // What it holds depends on the table: a URL error code, an HTTP status, a status class or a
    // file error code. Only kURLErrors and kReasonPhrases are searched by it; the other texts are
    // picked by name or by position.
    long code;
    // Columns in the order of Language: English, Spanish, Portuguese.
    std::string_view words[languageCount];
};

// The untrusted certificate's text is split around the server's name.
constexpr Text kURLErrors[] = {
    {URLError::cancelled, {"cancelled", "cancelado", "cancelado"}},
    {URLError::badURL, {"bad URL", "URL incorrecta", "URL inválida"}},
    {URLError::timedOut,
     {"The request timed out.", "Se ha agotado el tiempo de espera de la solicitud.", "A solicitação expirou."}},
    {URLError::unsupportedURL, {"unsupported URL", "URL no admitida", "URL não suportada"}},
    {URLError::cannotFindHost,
     {"A server with the specified hostname could not be found.",
      "No se ha encontrado ningún servidor con el nombre de host especificado.",
      "Não foi possível encontrar um servidor com o nome de host especificado."}},
    {URLError::cannotConnectToHost,
     {"Could not connect to the server.", "No se ha podido conectar con el servidor.",
      "Não foi possível conectar ao servidor."}},
    {URLError::networkConnectionLost,
     {"The network connection was lost.", "Se ha perdido la conexión de red.", "A conexão de rede foi perdida."}},
    {URLError::httpTooManyRedirects,
     {"too many HTTP redirects", "demasiadas redirecciones HTTP", "redirecionamentos HTTP em excesso"}},
    {ErrorTexts::resourceUnavailable, {"resource unavailable", "recurso no disponible", "recurso indisponível"}},
    {URLError::notConnectedToInternet,
     {"The Internet connection appears to be offline.", "Parece que no hay conexión a Internet.",
      "A conexão com a Internet parece estar offline."}},
    {URLError::badServerResponse,
     {"The server returned a bad response.", "El servidor ha devuelto una respuesta incorrecta.",
      "O servidor retornou uma resposta inválida."}},
    {ErrorTexts::zeroByteResource, {"zero byte resource", "recurso de cero bytes", "recurso de zero bytes"}},
    {URLError::cannotDecodeContentData,
     {"cannot decode raw data", "no se pueden descodificar los datos", "não é possível decodificar os dados"}},
    {URLError::appTransportSecurityRequiresSecureConnection,
     {"The resource could not be loaded because the App Transport Security policy requires the use of a secure "
      "connection.",
      "No se ha podido cargar el recurso porque la política de seguridad de transporte de apps requiere el uso de una "
      "conexión segura.",
      "Não foi possível carregar o recurso porque a política de Segurança de Transporte de Apps exige o uso de uma "
      "conexão segura."}},
    {URLError::dataLengthExceedsMaximum,
     {"resource exceeds maximum size", "el recurso supera el tamaño máximo", "o recurso excede o tamanho máximo"}},
    {URLError::secureConnectionFailed,
     {"An SSL error has occurred and a secure connection to the server cannot be made.",
      "Se ha producido un error de SSL y no se puede establecer una conexión segura con el servidor.",
      "Ocorreu um erro de SSL e não é possível estabelecer uma conexão segura com o servidor."}},
};

// Ends with the opening quotation mark, written as its UTF-8 bytes, so that the host follows it
// directly. The mark is a literal of its own, joined to the sentence by the compiler. This code is
// not in kURLErrors, because a plain table entry has no place for the host.
constexpr Text kUntrustedBefore = {
    URLError::serverCertificateUntrusted,
    {"The certificate for this server is invalid. You might be connecting to a server that is pretending to be "
     "\xE2\x80\x9C",
     "El certificado de este servidor no es válido. Podrías estar conectándote a un servidor que se hace pasar por "
     "\xE2\x80\x9C",
     "O certificado deste servidor é inválido. Você pode estar se conectando a um servidor que está fingindo ser "
     "\xE2\x80\x9C"}};
// Starts with the closing quotation mark and carries on the sentence of kUntrustedBefore, so each
// column has to be changed together with the same column there. A hex escape takes in every hex
// digit after it, so the character behind the mark must not be a digit or a letter from a to f,
// unless the literal is split.
constexpr Text kUntrustedAfter = {
    URLError::serverCertificateUntrusted,
    {"\xE2\x80\x9D which could put your confidential information at risk.",
     "\xE2\x80\x9D, lo que podría poner en riesgo tu información confidencial.",
     "\xE2\x80\x9D, o que pode colocar suas informações confidenciais em risco."}};
// Given for each code that kURLErrors doesn't list; URLError::unknown itself gets here that way
// too, as it has no row in the table.
constexpr Text kUnknown = {URLError::unknown,
                           {"An unknown error occurred.", "Se ha producido un error desconocido.",
                            "Ocorreu um erro desconhecido."}};

// Searched for an exact match, so the order of the rows is free and gaps are harmless: 418 has no
// row and gets the phrase of its class, "client error".
constexpr Text kReasonPhrases[] = {
    {100, {"continue", "continuar", "continuar"}},
    {101, {"switching protocols", "cambiando de protocolo", "mudando protocolos"}},
    {200, {"no error", "sin errores", "nenhum erro"}},
    {201, {"created", "creado", "criado"}},
    {202, {"accepted", "aceptado", "aceito"}},
    {203, {"non-authoritative information", "información no autoritativa", "informação não autorizada"}},
    {204, {"no content", "sin contenido", "nenhum conteúdo"}},
    {205, {"reset content", "restablecer contenido", "redefinir conteúdo"}},
    {206, {"partial content", "contenido parcial", "conteúdo parcial"}},
    {300, {"multiple choices", "opciones múltiples", "várias opções"}},
    {301, {"moved permanently", "movido permanentemente", "movido permanentemente"}},
    {302, {"found", "encontrado", "encontrado"}},
    {303, {"see other", "ver otro", "ver outro"}},
    {304, {"not modified", "sin modificar", "não modificado"}},
    {305, {"use proxy", "usar proxy", "usar proxy"}},
    {307, {"temporarily redirected", "redirigido temporalmente", "redirecionado temporariamente"}},
    {308, {"permanent redirect", "redirección permanente", "redirecionamento permanente"}},
    {400, {"bad request", "solicitud incorrecta", "solicitação inválida"}},
    {401, {"unauthorized", "no autorizado", "não autorizado"}},
    {402, {"payment required", "pago requerido", "pagamento necessário"}},
    {403, {"forbidden", "prohibido", "proibido"}},
    {404, {"not found", "no encontrado", "não encontrado"}},
    {405, {"method not allowed", "método no permitido", "método não permitido"}},
    {406, {"unacceptable", "no aceptable", "inaceitável"}},
    {407, {"proxy authentication required", "autenticación de proxy requerida", "autenticação de proxy necessária"}},
    {408, {"request timed out", "tiempo de espera de la solicitud agotado", "tempo da solicitação esgotado"}},
    {409, {"conflict", "conflicto", "conflito"}},
    {410, {"no longer exists", "ya no existe", "não existe mais"}},
    {411, {"length required", "longitud requerida", "comprimento necessário"}},
    {412, {"precondition failed", "falló la condición previa", "falha na pré-condição"}},
    {413, {"request too large", "solicitud demasiado grande", "solicitação muito grande"}},
    {414, {"requested URL too long", "URL solicitada demasiado larga", "URL solicitada muito longa"}},
    {415, {"unsupported media type", "tipo de contenido no admitido", "tipo de mídia não suportado"}},
    {416, {"requested range not satisfiable", "rango solicitado no satisfactorio", "intervalo solicitado não satisfatório"}},
    {417, {"expectation failed", "falló la expectativa", "falha na expectativa"}},
    {422, {"unprocessable entity", "entidad no procesable", "entidade não processável"}},
    {429, {"too many requests", "demasiadas solicitudes", "solicitações em excesso"}},
    {500, {"internal server error", "error interno del servidor", "erro interno do servidor"}},
    {501, {"unimplemented", "no implementado", "não implementado"}},
    {502, {"bad gateway", "puerta de enlace incorrecta", "gateway inválido"}},
    {503, {"service unavailable", "servicio no disponible", "serviço indisponível"}},
    {504, {"gateway timed out", "tiempo de espera de la puerta de enlace agotado", "tempo do gateway esgotado"}},
    {505, {"unsupported version", "versión no admitida", "versão não suportada"}},
};

// The phrases of a status class without a phrase of its own, and of no class.
constexpr Text kStatusClasses[] = {
    {1, {"informational", "informativo", "informativo"}},  {2, {"success", "correcto", "sucesso"}},
    {3, {"redirected", "redirigido", "redirecionado"}},    {4, {"client error", "error del cliente", "erro do cliente"}},
    {5, {"server error", "error del servidor", "erro do servidor"}},
};
// For numbers outside 100 to 599, such as 0 or 600. Its code is never compared.
constexpr Text kNoClass = {0, {"unknown", "desconocido", "desconhecido"}};

// Chosen by the flag given to readingErrorDescription, not by its code.
constexpr Text kReadingMissing = {
    4865,
    {"The data couldn\xE2\x80\x99t be read because it is missing.",
     "No se han podido leer los datos porque no se encuentran.",
     "Não foi possível ler os dados porque eles não foram encontrados."}};
// The counterpart of kReadingMissing, for data that is there but can't be parsed.
constexpr Text kReadingMalformed = {
    4864,
    {"The data couldn\xE2\x80\x99t be read because it isn\xE2\x80\x99t in the correct format.",
     "No se han podido leer los datos porque no tienen el formato correcto.",
     "Não foi possível ler os dados porque eles não estão no formato correto."}};

// The file's name stands between the two parts, in quotation marks.
constexpr Text kOutOfSpaceBefore = {
    640,
    {"The file \xE2\x80\x9C", "No se ha podido guardar el archivo \xE2\x80\x9C",
     "Não foi possível salvar o arquivo \xE2\x80\x9C"}};
// The languages split the sentence differently: English has its verb here, after the name, while
// Spanish and Portuguese have it in kOutOfSpaceBefore and give only the reason here. Changing one
// half of a column means reading it together with the other.
constexpr Text kOutOfSpaceAfter = {
    640,
    {"\xE2\x80\x9D couldn\xE2\x80\x99t be saved because there isn\xE2\x80\x99t enough space.",
     "\xE2\x80\x9D porque no hay suficiente espacio.", "\xE2\x80\x9D porque não há espaço suficiente."}};

// Picks the column for say() and the code for language(), so both follow the same choice. Nothing
// is kept between calls: the bundle is asked each time.
Language currentLanguage() {
    // A device that names no language (a bare process) hears the system in English.
    if (Bundle::preferredLanguages().empty()) return english;
    // The first localization with a column here wins; others are passed over. With "fr" before
    // "pt-BR" the result is Portuguese.
    for (const auto& localization : Bundle::main().preferredLocalizations()) {
        // Cuts off region and script: "pt-BR" and "pt_BR" both give "pt". Without a separator
        // find_first_of returns npos, and substr keeps the whole text.
        const std::string base = localization.substr(0, localization.find_first_of("-_"));
        if (base == "es") return spanish;
        if (base == "pt") return portuguese;
        // English needs its own test although it is also the fallback: without it, a list of "en"
        // then "es" would go on to Spanish.
        if (base == "en") return english;
    }
    // Reached when the list is empty or names no language that has a column.
    return english;
}

// Copies the text of the current language into a string of the caller's own. The joined sentences
// call it once for each half.
std::string say(const Text& text) { return std::string(text.words[currentLanguage()]); }

}  // namespace
}  // namespace zv_error_texts

// The host is used only for the untrusted certificate and goes in unchanged; an empty one leaves
// an empty pair of quotation marks. For other codes it is ignored.
std::string ErrorTexts::urlErrorDescription(long code, const std::string& host) {
    namespace t = zv_error_texts;
    // Has to come before the search: the code has no row in kURLErrors and would end up as the
    // unknown error.
    if (code == URLError::serverCertificateUntrusted) return t::say(t::kUntrustedBefore) + host + t::say(t::kUntrustedAfter);
    for (const auto& text : t::kURLErrors)
        if (text.code == code) return t::say(text);
    return t::say(t::kUnknown);
}

// Goes from the particular to the general: the status's own phrase, then that of its class, then
// "unknown".
std::string ErrorTexts::reasonPhrase(int statusCode) {
    namespace t = zv_error_texts;
    for (const auto& text : t::kReasonPhrases)
        if (text.code == statusCode) return t::say(text);
    // The phrase is found by position, so kStatusClasses must stay in order from 1 to 5 without
    // gaps. 299 gives 299 / 100 - 1 = 1, "success". The range check keeps the index between 0 and
    // 4; a status of 42 would otherwise give -1.
    if (statusCode >= 100 && statusCode < 600) return t::say(t::kStatusClasses[statusCode / 100 - 1]);
    return t::say(t::kNoClass);
}

std::string ErrorTexts::readingErrorDescription(bool missing) {
    namespace t = zv_error_texts;
    return t::say(missing ? t::kReadingMissing : t::kReadingMalformed);
}

// Puts the name between the quotation marks as it comes. FileManager's writeError passes just the
// last component of the path, so "/a/notes.txt" reads as “notes.txt” in the sentence.
std::string ErrorTexts::outOfSpaceDescription(const std::string& fileName) {
    namespace t = zv_error_texts;
    return t::say(t::kOutOfSpaceBefore) + fileName + t::say(t::kOutOfSpaceAfter);
}

std::string ErrorTexts::language() {
    // In the order of Language, since currentLanguage() is used as the index. These are the same
    // codes that currentLanguage() compares with.
    constexpr std::string_view kCodes[] = {"en", "es", "pt"};
    return std::string(kCodes[zv_error_texts::currentLanguage()]);
}

}  // namespace sdk
