    include TDFMacros.inc
    include TDFHeaders.inc

  BGLHeader 89,-89,179,-179,LWMHeader,TerrainHeaderStart

   LWMHeader  label  word

  LWMFileHeader 513,LWMIndexStart,LWMStart,LWMEnd

    LWMStart  label word

  datamark_0     label  word

  LWMDataAreaDrawPolygons 1,3,1,12,0
   LWMPoly2Ex   63,0,0,6,0, 0
        LWMPoint  237,127
        LWMPoint  236,138
        LWMPoint  235,149
        LWMPoint  232,159
        LWMPoint  228,170
        LWMPoint  224,180
        LWMPoint  218,189
        LWMPoint  211,198
        LWMPoint  204,206
        LWMPoint  196,213
        LWMPoint  187,219
        LWMPoint  177,225
        LWMPoint  167,229
        LWMPoint  157,233
        LWMPoint  146,235
        LWMPoint  135,237
        LWMPoint  124,237
        LWMPoint  113,236
        LWMPoint  103,234
        LWMPoint  92,231
        LWMPoint  82,227
        LWMPoint  72,222
        LWMPoint  63,216
        LWMPoint  54,209
        LWMPoint  46,202
        LWMPoint  39,193
        LWMPoint  33,184
        LWMPoint  28,175
        LWMPoint  24,165
        LWMPoint  20,154
        LWMPoint  18,143
        LWMPoint  17,132
        LWMPoint  17,122
        LWMPoint  18,111
        LWMPoint  20,100
        LWMPoint  24,89
        LWMPoint  28,79
        LWMPoint  33,70
        LWMPoint  39,61
        LWMPoint  46,52
        LWMPoint  54,45
        LWMPoint  63,38
        LWMPoint  72,32
        LWMPoint  82,27
        LWMPoint  92,23
        LWMPoint  103,20
        LWMPoint  113,18
        LWMPoint  124,17
        LWMPoint  135,17
        LWMPoint  146,19
        LWMPoint  157,21
        LWMPoint  167,25
        LWMPoint  177,29
        LWMPoint  187,35
        LWMPoint  196,41
        LWMPoint  204,48
        LWMPoint  211,56
        LWMPoint  218,65
        LWMPoint  224,74
        LWMPoint  228,84
        LWMPoint  232,95
        LWMPoint  235,105
        LWMPoint  236,116

  datamark_1     label  word


   Cell_384_125  EQU LWMCellID  0,0,3,384,125

     LWMIndexStart  label word

  LWMIndexHeader  1,LWMIndexData

  LWMIndexData  label  word
  LWMIndexEntry  Cell_384_125,LWMStart,datamark_0,datamark_1
  LWMEnd  label  word
