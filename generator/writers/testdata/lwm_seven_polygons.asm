    include TDFMacros.inc
    include TDFHeaders.inc

  BGLHeader 89,-89,179,-179,LWMHeader,TerrainHeaderStart

   LWMHeader  label  word

  LWMFileHeader 513,LWMIndexStart,LWMStart,LWMEnd

    LWMStart  label word

  datamark_0     label  word

  LWMDataAreaDrawPolygonsEx 7,2,1,12,0,0
   LWMPoly2  3,0,0,0,0
        LWMPoint  4,19
        LWMPoint  19,19
        LWMPoint  11,49
   LWMPoly2  3,0,0,1,0
        LWMPoint  34,19
        LWMPoint  49,19
        LWMPoint  41,49
   LWMPoly2  3,0,1,2,0
        LWMPoint  64,19
        LWMPoint  79,19
        LWMPoint  71,49
   LWMPoly2  3,0,0,3,0
        LWMPoint  94,19
        LWMPoint  109,19
        LWMPoint  101,49
   LWMPoly2  3,0,0,4,0
        LWMPoint  124,19
        LWMPoint  139,19
        LWMPoint  131,49
   LWMPoly2  3,0,1,5,0
        LWMPoint  154,19
        LWMPoint  169,19
        LWMPoint  161,49
   LWMPoly2  3,0,0,6,0
        LWMPoint  184,19
        LWMPoint  199,19
        LWMPoint  191,49

  datamark_1     label  word


   Cell_384_125  EQU LWMCellID  0,0,3,384,125

     LWMIndexStart  label word

  LWMIndexHeader  1,LWMIndexData

  LWMIndexData  label  word
  LWMIndexEntry  Cell_384_125,LWMStart,datamark_0,datamark_1
  LWMEnd  label  word
