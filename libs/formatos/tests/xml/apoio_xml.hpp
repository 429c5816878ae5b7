// The independent check of the XML tests: Python's expat, namespaces included, reads every .xml
// file of a folder whole.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tessel::formatos::teste {

inline bool todos_bem_formados(const std::filesystem::path& pasta) {
  const std::string comando =
      "/usr/bin/python3 -c \"import sys, glob, xml.parsers.expat\n"
      "ruins = []\n"
      "for f in sorted(glob.glob(sys.argv[1] + '/*.xml')):\n"
      "    p = xml.parsers.expat.ParserCreate(namespace_separator=' ')\n"
      "    try:\n"
      "        p.Parse(open(f, 'rb').read(), True)\n"
      "    except xml.parsers.expat.ExpatError as e:\n"
      "        ruins.append(f + ': ' + str(e))\n"
      "print('\\n'.join(ruins))\n"
      "sys.exit(1 if ruins else 0)\" '" +
      pasta.string() + "'";
  return std::system(comando.c_str()) == 0;
}

}  // namespace tessel::formatos::teste
