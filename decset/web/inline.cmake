# Puts the style, the compiled module and the page's script into the page
# template, so that decset.html is one file.
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${MODULE} module)
file(READ ${SCRIPT} script)
string(FIND "${module}${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "a script holds </script: it cannot be inlined")
endif()
string(REPLACE "/*STYLE*/" "${style}" page "${page}")
string(REPLACE "/*MODULE*/" "${module}" page "${page}")
string(REPLACE "/*SCRIPT*/" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
