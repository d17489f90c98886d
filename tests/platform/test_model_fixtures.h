#pragma once
// Small model files the 3D tests write into their temporary game folder.
#include <string>

// Frames: Root(0) > Body(1) > Arm(2); Root > Skin(3) at z +7. Meshes: 0 BodyMesh (red quad
// 100 x 100 facing -z, centred on Body at (0, 100, 0)), 1 SkinMesh (blue, skinned fully to Arm,
// a quad around (200, 100, 0) at bind). Motions: 0 "Walk" moves Arm from (100, 0, 0) to
// (100, 50, 0) over 10; 1 "Jump" moves Body from (0, 100, 0) to (0, 300, 0) over 20;
// 2 "Still" has one key at time 0.
inline const char* const XModelText = R"(xof 0303txt 0032
Frame Root {
 FrameTransformMatrix {
  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;
 }
 Frame Body {
  FrameTransformMatrix {
   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,100.0,0.0,1.0;;
  }
  Mesh BodyMesh {
   4;
   -50.0;-50.0;0.0;,
   -50.0;50.0;0.0;,
   50.0;50.0;0.0;,
   50.0;-50.0;0.0;;
   2;
   3;0,1,2;,
   3;0,2,3;;
   MeshMaterialList {
    1;
    2;
    0,
    0;;
Material Red {
 1.000000;0.000000;0.000000;1.000000;;
 5.000000;
 0.000000;0.000000;0.000000;;
 0.000000;0.000000;0.000000;;
}
   }
  }
  Frame Arm {
   FrameTransformMatrix {
    1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,100.0,0.0,0.0,1.0;;
   }
  }
 }
 Frame Skin {
  FrameTransformMatrix {
   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,7.0,1.0;;
  }
  Mesh SkinMesh {
   4;
   150.0;50.0;0.0;,
   150.0;150.0;0.0;,
   250.0;150.0;0.0;,
   250.0;50.0;0.0;;
   2;
   3;0,1,2;,
   3;0,2,3;;
   MeshMaterialList {
    1;
    2;
    0,
    0;;
Material Blue {
 0.000000;0.000000;1.000000;1.000000;;
 5.000000;
 0.000000;0.000000;0.000000;;
 0.000000;0.000000;0.000000;;
}
   }
   XSkinMeshHeader {
    1;
    1;
    1;
   }
   SkinWeights {
    "Arm";
    4;
    0,
    1,
    2,
    3;
    1.0,
    1.0,
    1.0,
    1.0;
    1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,-100.0,-100.0,0.0,1.0;;
   }
  }
 }
}
AnimationSet Walk {
 Animation {
  {Arm}
  AnimationKey {
   2;
   2;
   0;3;100.0,0.0,0.0;;,
   10;3;100.0,50.0,0.0;;;
  }
 }
}
AnimationSet Jump {
 Animation {
  {Body}
  AnimationKey {
   2;
   2;
   0;3;0.0,100.0,0.0;;,
   20;3;0.0,300.0,0.0;;;
  }
 }
}
AnimationSet Still {
 Animation {
  {Body}
  AnimationKey {
   2;
   1;
   0;3;0.0,100.0,0.0;;;
  }
 }
}
)";

// Objects: "floor" (frame 0: a 2000 x 2000 green square at y 0 facing up, material 0) and
// "block" (frame 1 under it: a 200 x 200 white square at y 300 facing up, material 1, with a
// texture file that does not exist).
inline const char* const MqoModelText = R"(Metasequoia Document
Format Text Ver 1.0

Scene {
	pos 0.0000 0.0000 1500.0000
	amb 0.250 0.250 0.250
}
Material 2 {
	"green" shader(3) col(0.000 1.000 0.000 1.000) dif(1.000) amb(0.250) emi(0.000) spc(0.000) power(5.00)
	"white" shader(3) col(1.000 1.000 1.000 1.000) dif(0.800) amb(0.600) emi(0.000) spc(0.000) power(5.00) tex("missing.png")
}
Object "floor" {
	depth 0
	visible 15
	vertex 4 {
		-1000.0000 0.0000 -1000.0000
		-1000.0000 0.0000 1000.0000
		1000.0000 0.0000 1000.0000
		1000.0000 0.0000 -1000.0000
	}
	face 2 {
		3 V(0 1 2) M(0) UV(0.00000 0.00000 0.00000 1.00000 1.00000 1.00000)
		3 V(0 2 3) M(0) UV(0.00000 0.00000 1.00000 1.00000 1.00000 0.00000)
	}
}
Object "block" {
	depth 1
	visible 15
	vertex 4 {
		-100.0000 300.0000 -100.0000
		-100.0000 300.0000 100.0000
		100.0000 300.0000 100.0000
		100.0000 300.0000 -100.0000
	}
	face 1 {
		4 V(0 1 2 3) M(1) UV(0.00000 0.00000 0.00000 1.00000 1.00000 1.00000 1.00000 0.00000)
	}
}
Eof
)";
