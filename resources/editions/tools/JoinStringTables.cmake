# Writes one edition's packed string table: the shared table first, then the edition's own, so
# that the edition's lines win (a later line with the same id wins).
# cmake -DCOMMON=<common strings.txt> -DEDITION=<edition strings.txt> -DOUT=<file> -P <this>
file(READ ${COMMON} common_text)
file(READ ${EDITION} edition_text)
file(WRITE ${OUT} "${common_text}\n${edition_text}")
