// The extension table, its lookup and the choice of an engine.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "formatos/identificacao/extensoes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos {
namespace {

// One row of the table as the test expects it, written out by hand so that a change to the real
// table shows up here. An empty engine means the extension is known but nothing handles it.
struct LinhaEsperada {
  std::string_view extensao;
  Familia familia;
  std::optional<Motor> motor;
};

// Every row in its fixed order, with its family and the engine that handles it.
constexpr LinhaEsperada ESPERADAS[] = {
    {"docx", Familia::Zip, Motor::Zip},
    {"docm", Familia::Zip, Motor::Zip},
    {"dotx", Familia::Zip, Motor::Zip},
    {"dotm", Familia::Zip, Motor::Zip},
    {"xlsx", Familia::Zip, Motor::Zip},
    {"xlsm", Familia::Zip, Motor::Zip},
    {"xltx", Familia::Zip, Motor::Zip},
    {"xltm", Familia::Zip, Motor::Zip},
    {"pptx", Familia::Zip, Motor::Zip},
    {"pptm", Familia::Zip, Motor::Zip},
    {"potx", Familia::Zip, Motor::Zip},
    {"ppsx", Familia::Zip, Motor::Zip},
    {"odt", Familia::Zip, Motor::Zip},
    {"ods", Familia::Zip, Motor::Zip},
    {"odp", Familia::Zip, Motor::Zip},
    {"odg", Familia::Zip, Motor::Zip},
    {"ott", Familia::Zip, Motor::Zip},
    {"epub", Familia::Zip, Motor::Zip},
    {"xps", Familia::Zip, Motor::Zip},
    {"oxps", Familia::Zip, Motor::Zip},
    {"vsdx", Familia::Zip, Motor::Zip},
    {"pages", Familia::Zip, Motor::Zip},
    {"numbers", Familia::Zip, Motor::Zip},
    {"key", Familia::Zip, Motor::Zip},
    {"3mf", Familia::Zip, Motor::Zip},
    {"kmz", Familia::Zip, Motor::Zip},
    {"cbz", Familia::Zip, Motor::Zip},
    {"zip", Familia::Zip, Motor::Zip},
    {"jar", Familia::Zip, Motor::Zip},
    {"apk", Familia::Zip, Motor::Zip},
    {"ipa", Familia::Zip, Motor::Zip},
    {"war", Familia::Zip, Motor::Zip},
    {"nupkg", Familia::Zip, Motor::Zip},
    {"rar", Familia::Compactado, std::nullopt},
    {"7z", Familia::Compactado, std::nullopt},
    {"tar", Familia::Compactado, std::nullopt},
    {"gz", Familia::Compactado, std::nullopt},
    {"tgz", Familia::Compactado, std::nullopt},
    {"bz2", Familia::Compactado, std::nullopt},
    {"xz", Familia::Compactado, std::nullopt},
    {"cab", Familia::Compactado, std::nullopt},
    {"iso", Familia::Compactado, std::nullopt},
    {"doc", Familia::Ole2, Motor::Ole2},
    {"dot", Familia::Ole2, Motor::Ole2},
    {"xls", Familia::Ole2, Motor::Ole2},
    {"xlt", Familia::Ole2, Motor::Ole2},
    {"ppt", Familia::Ole2, Motor::Ole2},
    {"pps", Familia::Ole2, Motor::Ole2},
    {"pot", Familia::Ole2, Motor::Ole2},
    {"msg", Familia::Ole2, Motor::Ole2},
    {"vsd", Familia::Ole2, Motor::Ole2},
    {"pub", Familia::Ole2, Motor::Ole2},
    {"mpp", Familia::Ole2, Motor::Ole2},
    {"pdf", Familia::Pdf, Motor::Pdf},
    {"ai", Familia::Pdf, Motor::Pdf},
    {"txt", Familia::Texto, Motor::Texto},
    {"rtf", Familia::Texto, Motor::Texto},
    {"csv", Familia::Texto, Motor::Texto},
    {"tsv", Familia::Texto, Motor::Texto},
    {"html", Familia::Texto, Motor::Texto},
    {"htm", Familia::Texto, Motor::Texto},
    {"xml", Familia::Texto, Motor::Texto},
    {"json", Familia::Texto, Motor::Texto},
    {"md", Familia::Texto, Motor::Texto},
    {"sql", Familia::Texto, Motor::Texto},
    {"log", Familia::Texto, Motor::Texto},
    {"ini", Familia::Texto, Motor::Texto},
    {"eml", Familia::Texto, Motor::Texto},
    {"ics", Familia::Texto, Motor::Texto},
    {"vcf", Familia::Texto, Motor::Texto},
    {"srt", Familia::Texto, Motor::Texto},
    {"jpg", Familia::Imagem, Motor::Jpeg},
    {"jpeg", Familia::Imagem, Motor::Jpeg},
    {"png", Familia::Imagem, Motor::Png},
    {"gif", Familia::Imagem, Motor::Gif},
    {"bmp", Familia::Imagem, Motor::Bmp},
    {"tif", Familia::Imagem, std::nullopt},
    {"tiff", Familia::Imagem, std::nullopt},
    {"webp", Familia::Imagem, std::nullopt},
    {"heic", Familia::Imagem, std::nullopt},
    {"heif", Familia::Imagem, std::nullopt},
    {"psd", Familia::Imagem, std::nullopt},
    {"ico", Familia::Imagem, std::nullopt},
    {"svg", Familia::Imagem, Motor::Texto},
    {"mp3", Familia::Audio, Motor::Mp3},
    {"wav", Familia::Audio, Motor::Wav},
    {"flac", Familia::Audio, std::nullopt},
    {"aac", Familia::Audio, std::nullopt},
    {"m4a", Familia::Audio, Motor::Mp4},
    {"ogg", Familia::Audio, std::nullopt},
    {"opus", Familia::Audio, std::nullopt},
    {"wma", Familia::Audio, std::nullopt},
    {"aiff", Familia::Audio, std::nullopt},
    {"amr", Familia::Audio, std::nullopt},
    {"mid", Familia::Audio, std::nullopt},
    {"mp4", Familia::Video, Motor::Mp4},
    {"mov", Familia::Video, Motor::Mp4},
    {"m4v", Familia::Video, Motor::Mp4},
    {"3gp", Familia::Video, Motor::Mp4},
    {"avi", Familia::Video, std::nullopt},
    {"mkv", Familia::Video, std::nullopt},
    {"webm", Familia::Video, std::nullopt},
    {"wmv", Familia::Video, std::nullopt},
    {"flv", Familia::Video, std::nullopt},
    {"mts", Familia::Video, std::nullopt},
    {"m2ts", Familia::Video, std::nullopt},
    {"mpg", Familia::Video, std::nullopt},
    {"ts", Familia::Video, std::nullopt},
    {"dxf", Familia::Cad, std::nullopt},
    {"dwg", Familia::Cad, std::nullopt},
    {"dwf", Familia::Cad, std::nullopt},
    {"skp", Familia::Cad, std::nullopt},
    {"stl", Familia::Cad, std::nullopt},
    {"obj", Familia::Cad, std::nullopt},
    {"step", Familia::Cad, std::nullopt},
    {"stp", Familia::Cad, std::nullopt},
    {"igs", Familia::Cad, std::nullopt},
    {"ifc", Familia::Cad, std::nullopt},
    {"cr2", Familia::Fotoraw, std::nullopt},
    {"cr3", Familia::Fotoraw, std::nullopt},
    {"nef", Familia::Fotoraw, std::nullopt},
    {"arw", Familia::Fotoraw, std::nullopt},
    {"dng", Familia::Fotoraw, std::nullopt},
    {"orf", Familia::Fotoraw, std::nullopt},
    {"rw2", Familia::Fotoraw, std::nullopt},
    {"raf", Familia::Fotoraw, std::nullopt},
    {"pst", Familia::Emailbanco, std::nullopt},
    {"ost", Familia::Emailbanco, std::nullopt},
    {"mbox", Familia::Emailbanco, std::nullopt},
    {"sqlite", Familia::Emailbanco, std::nullopt},
    {"db", Familia::Emailbanco, std::nullopt},
    {"mdb", Familia::Emailbanco, std::nullopt},
    {"accdb", Familia::Emailbanco, std::nullopt},
    {"ttf", Familia::Fonte, std::nullopt},
    {"otf", Familia::Fonte, std::nullopt},
    {"woff", Familia::Fonte, std::nullopt},
};

TEST(TabelaExtensoes, RowsFamiliesAndEnginesInTheirOrder) {
  // Both sizes are asserted before the loop because it uses one index for the two arrays; if
  // either were shorter, the loop would read past its end. Adding a type means adding its row here
  // at the same place and raising both numbers.
  ASSERT_EQ(std::size(ESPERADAS), 136u);
  ASSERT_EQ(TABELA_EXTENSOES.size(), 136u);
  for (std::size_t i = 0; i < TABELA_EXTENSOES.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TABELA_EXTENSOES[i].extensao, ESPERADAS[i].extensao);
    EXPECT_EQ(TABELA_EXTENSOES[i].familia, ESPERADAS[i].familia);
    // The engine is asked for by extension, not read from the row, so this line also exercises the
    // lookup.
    EXPECT_EQ(escolher_motor(TABELA_EXTENSOES[i].extensao), ESPERADAS[i].motor);
  }
}

// Guards the total apart from the row-by-row comparison, so giving an engine to a type, or taking
// one away, has to be reflected here as well.
TEST(TabelaExtensoes, SeventyFiveOfTheRowsHaveAnEngine) {
  std::size_t prontas = 0;
  for (const InfoExtensao& linha : TABELA_EXTENSOES)
    prontas += escolher_motor(linha.extensao).has_value();
  // The sum is 33 zip, 11 ole2, 2 pdf and 16 text rows, then 6 images counting svg, 3 audio and 4
  // video: 75 of the 136.
  EXPECT_EQ(prontas, 75u);
}

TEST(TabelaExtensoes, EveryExtensionOnceInSmallLettersAndItsRowFindsItself) {
  std::set<std::string_view> vistas;
  // The loop must go by reference: the last check compares the address of the row, and a copy
  // would have another one.
  for (const InfoExtensao& linha : TABELA_EXTENSOES) {
    SCOPED_TRACE(std::string(linha.extensao));
    // The second member is false when the extension was already in the set, so a duplicate row
    // fails here.
    EXPECT_TRUE(vistas.insert(linha.extensao).second);
    // The bounds are the shortest and longest extensions in the table, such as "gz" with 2 letters
    // and "numbers" with 7.
    EXPECT_GE(linha.extensao.size(), 2u);
    EXPECT_LE(linha.extensao.size(), 7u);
    // The lookup folds what it is given to small letters, so a row written with a capital could
    // not be found.
    for (char c : linha.extensao) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    // Comparing addresses shows that the lookup returns a pointer into the table itself, and that
    // no earlier row answers for this extension.
    EXPECT_EQ(buscar_extensao(linha.extensao), &linha);
  }
}

// The built-in description is the reference text of the type's catalog message.
TEST(TabelaExtensoes, DescriptionsAreTheReferenceCatalogTexts) {
  // Compares every row, so a description and its pt-BR catalog message must be changed together.
  for (const InfoExtensao& linha : TABELA_EXTENSOES) {
    const std::string id = "tipo-" + std::string(linha.extensao);
    EXPECT_EQ(nucleo::traduzir_em("pt-BR", id), linha.descricao) << id;
  }
}

TEST(BuscarExtensao, SkipsLeadingDotsAndFoldsAsciiCapitals) {
  // A search text and the extension of the row it must find; nullopt means the lookup has to
  // return a null pointer.
  struct Caso {
    std::string_view texto;
    std::optional<std::string_view> linha;
  };
  // Only dots at the front are skipped, so "..docx" is found while "docx." is not, and "tar.gz" is
  // not cut down to "gz". Spaces are not trimmed, a prefix such as "jpe" is not completed, and
  // text made only of dots counts as empty.
  const Caso casos[] = {
      {"DOCX", "docx"},        {".docx", "docx"},       {"..docx", "docx"},
      {"JPEG", "jpeg"},        {"jpe", std::nullopt},   {"", std::nullopt},
      {".", std::nullopt},     {"...", std::nullopt},   {"tar.gz", std::nullopt},
      {"docx.", std::nullopt}, {"DOCX ", std::nullopt}, {"ÇSV", std::nullopt},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.texto));
    const InfoExtensao* linha = buscar_extensao(caso.texto);
    if (caso.linha) {
      // An ASSERT ends the test here, so the next line does not read through a null pointer.
      ASSERT_NE(linha, nullptr);
      EXPECT_EQ(linha->extensao, *caso.linha);
    } else {
      EXPECT_EQ(linha, nullptr);
    }
  }
}

// The family alone does not settle the engine: svg is an image handled by the text engine, m4a is
// audio handled by the mp4 one, and avi is a video with none.
TEST(EscolherMotor, ByFamilyThenByTheRowsOwnExtension) {
  struct Caso {
    std::string_view extensao;
    std::optional<Motor> motor;
  };
  // ".JPG" and "MOV" show that the choice accepts the same spellings as the lookup. The last two
  // rows have no entry in the table, and give the same empty answer as known types without an
  // engine.
  const Caso casos[] = {
      {"ai", Motor::Pdf},    {"mpp", Motor::Ole2},  {"msg", Motor::Ole2},   {"pub", Motor::Ole2},
      {"nupkg", Motor::Zip}, {"epub", Motor::Zip},  {"3mf", Motor::Zip},    {"svg", Motor::Texto},
      {"m4a", Motor::Mp4},   {"srt", Motor::Texto}, {"eml", Motor::Texto},  {"ini", Motor::Texto},
      {".JPG", Motor::Jpeg}, {"MOV", Motor::Mp4},   {"webp", std::nullopt}, {"flac", std::nullopt},
      {"avi", std::nullopt}, {"rar", std::nullopt}, {"dwg", std::nullopt},  {"cr2", std::nullopt},
      {"pst", std::nullopt}, {"ttf", std::nullopt}, {"xyz", std::nullopt},  {"", std::nullopt},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(escolher_motor(caso.extensao), caso.motor) << caso.extensao;
  }
}

TEST(Motor, NamesAndCatalogIdsInEngineOrder) {
  const std::string_view nomes[] = {"zip",  "pdf", "ole2", "wav", "mp3",  "mp4",
                                    "jpeg", "png", "gif",  "bmp", "texto"};
  // Stops before the loop if an engine was added without a name here, since the index would then
  // run past this list.
  ASSERT_EQ(std::size(nomes), QUANTIDADE_MOTORES);
  for (std::size_t i = 0; i < QUANTIDADE_MOTORES; ++i) {
    // The index is turned into an engine, so the list above must follow the order in which the
    // engines are declared: 0 is zip, 1 is pdf and 10 is texto.
    const auto motor = static_cast<Motor>(i);
    EXPECT_EQ(nome_motor(motor), nomes[i]);
    // The catalog id is the prefix plus the engine's name, as in "motor-zip", so renaming an
    // engine also changes the message it looks for.
    EXPECT_EQ(mensagem_motor(motor), "motor-" + std::string(nomes[i]));
  }
  // A value that matches no engine gives an empty name.
  EXPECT_EQ(nome_motor(static_cast<Motor>(255)), "");
}

// This is the order of the enumeration, not that of the table: "compactado" has index 7 here,
// although its rows come second in the table.
TEST(Familia, NamesAndCatalogIdsInFamilyOrder) {
  const std::string_view nomes[] = {"zip",   "ole2",       "pdf", "texto",   "imagem",     "audio",
                                    "video", "compactado", "cad", "fotoraw", "emailbanco", "fonte"};
  ASSERT_EQ(std::size(nomes), QUANTIDADE_FAMILIAS);
  for (std::size_t i = 0; i < QUANTIDADE_FAMILIAS; ++i) {
    const auto familia = static_cast<Familia>(i);
    EXPECT_EQ(nome_familia(familia), nomes[i]);
    EXPECT_EQ(mensagem_familia(familia), "familia-" + std::string(nomes[i]));
  }
}

TEST(DescricaoTipo, CatalogTextInTheCurrentLanguageElseTheBuiltInText) {
  const InfoExtensao* jpg = buscar_extensao("jpg");
  // Asserted before the language is touched, so leaving the test at this point does not change it.
  ASSERT_NE(jpg, nullptr);
  // The current language is shared by the whole process; it is remembered here so that it can be
  // put back for the tests that run later.
  const std::string_view anterior = nucleo::idioma_atual();
  nucleo::fixar_idioma("en");
  EXPECT_EQ(descricao_tipo(*jpg), nucleo::traduzir_em("en", "tipo-jpg"));
  nucleo::fixar_idioma("pt-BR");
  // A literal is used this time, so the check does not rest on the catalog function agreeing with
  // itself.
  EXPECT_EQ(descricao_tipo(*jpg), "Foto JPEG");
  // A row the catalog does not know falls back to its own description.
  const InfoExtensao desconhecida{"zzz", "Tipo de teste", Familia::Texto};
  EXPECT_EQ(descricao_tipo(desconhecida), "Tipo de teste");
  // The checks made after the language changed are EXPECTs, which carry on after a failure, so
  // this line is still reached.
  nucleo::fixar_idioma(anterior);
}

}  // namespace
}  // namespace tessel::formatos
